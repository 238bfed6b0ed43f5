/*
 * Fills the content server's address template with the park, the language, the kind of download
 * and this device's resolution, then appends the details of the request as further path parts.
 */
#include "managers/resources/ContentUrls.h"

#include "core/QMConstants.h"
#include "platform/Text.h"
#include "utils/DeviceUtils.h"
#include "utils/ScreenUtils.h"

namespace {

QString createContentDownloadURL(int parkId, const QString &language, const QString &downloadType)
{
    return Text::fill(QMConstants::ContentDownloadURL(),
                      {{"[PARK_ID]", QString::number(parkId)},
                       {"[LANGUAGE]", language.toUpper()},
                       {"[DOWNLOAD_TYPE]", downloadType},
                       {"[RESOLUTION]", ScreenUtils::dpiQualifier()},
                       {"[PROTOCOL_VERSION]", QMConstants::ContentAppProtocolVersion}});
}

} // namespace

QString ContentUrls::manifest(int parkId, const QString &language)
{
    return createContentDownloadURL(parkId, language, "manifest") + '/'
           + DeviceUtils::currentDeviceManufacturer() + '/' + Text::toBase64(DeviceUtils::deviceOS());
}

QString ContentUrls::file(int parkId, const QString &language, const QString &path)
{
    // The path is appended encoded: "a/b" becomes "YS9i".
    return createContentDownloadURL(parkId, language, "file") + '/' + Text::toBase64(path);
}
