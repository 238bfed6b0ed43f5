#pragma once

#include "demoserver/DemoSite.h"

namespace demo {

/// Serves each park a package of the files in content/package, and a database made by the scripts in
/// content/database. A file with "_phone" or "_tablet" in its name is for that device only.
void serveDemoPackages(ContentServer &server, const DemoSite &site);

} // namespace demo
