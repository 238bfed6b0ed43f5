#pragma once

#include <QString>

/// The addresses of a park's content on the content server, for this device.
namespace ContentUrls {

QString manifest(int parkId, const QString &language);
QString file(int parkId, const QString &language, const QString &path);

} // namespace ContentUrls
