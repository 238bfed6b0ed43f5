#pragma once

#include <QString>

/// A path in the source tree.
QString projectPath(const QString &relativePath);
/// The built app.
QString programPath();
