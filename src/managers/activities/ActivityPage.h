#pragma once

#include "managers/activities/ActivityData.h"

/// The page that shows an activity's details in a web view. Its own texts are escaped; the description
/// and the note keep the park's markup, and the page runs no script, sends no form and loads nothing but
/// pictures from the web.
namespace ActivityPage {

QString fill(const ActivityData &activity);

} // namespace ActivityPage
