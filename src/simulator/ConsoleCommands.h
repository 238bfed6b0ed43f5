#pragma once

#include "simulator/Driver.h"

/// The commands of the device's console.
namespace ConsoleCommands {

/// Carries out one line and gives the lines of its answer. Throws `UsageError`.
QStringList execute(Driver &driver, const QString &line);
QString helpText();

} // namespace ConsoleCommands
