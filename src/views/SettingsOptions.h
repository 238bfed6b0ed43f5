#pragma once

#include "components/buttons/CustomCalloutButton.h"

/// The settings menu of the section screens: its rows and what each does.
namespace SettingsOptions {

QList<MenuRow> rows();
void choose(int index);

} // namespace SettingsOptions
