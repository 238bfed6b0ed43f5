#pragma once

#include <QString>

namespace PhoneUtils {

bool isCallSupported();
/// Hands the number to the system's dialler; on a device that cannot call it only logs a warning.
void call(const QString &number);

} // namespace PhoneUtils
