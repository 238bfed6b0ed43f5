#pragma once

#include <QString>

/// The one door by which an address taken from content leaves the app, for the system or a viewer. Only a
/// web address passes: a script, a file, another app's intent or content, a call or mail link that content
/// wrote, a relative link or a code that names nothing is logged and left.
namespace ContentLinks {

/// Whether it may leave; a refusal is logged.
bool mayLeave(const QString &address);
/// Hands it to the system when it may leave.
void openInSystem(const QString &address);

} // namespace ContentLinks
