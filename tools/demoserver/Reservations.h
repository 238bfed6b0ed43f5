#pragma once

#include "demoserver/ContentServer.h"

namespace demo {

/// The table and activity reservation endpoints: they check the fields, can print
/// what came, and answer in XML.
void serveReservations(ContentServer &server, bool print);

} // namespace demo
