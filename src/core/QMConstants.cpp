#include "core/QMConstants.h"

namespace QMConstants {
namespace {

struct Origins {
    const char *development;
    const char *production;
};

constexpr Origins Content{QM_DEVELOPMENT_SERVER, QM_CONTENT_SERVER};
constexpr Origins Shop{QM_DEVELOPMENT_SERVER, QM_SHOP_HOST};
constexpr Origins ContentInEveryBuild{QM_CONTENT_SERVER, QM_CONTENT_SERVER};

QString chosenServer;

QString endpoint(Origins origins, const char *path)
{
    if (ProductionRelease)
        return QString(origins.production) + path;
    return (chosenServer.isEmpty() ? origins.development : chosenServer) + path;
}

} // namespace

void useServer(const QString &origin)
{
    chosenServer = origin;
}

// clang-format off
QString ProbeURL() { return endpoint(ContentInEveryBuild, ""); }
QString ContentDownloadURL() { return endpoint(Content, "/download/get/[PARK_ID]/[LANGUAGE]/[DOWNLOAD_TYPE]/[RESOLUTION]/[PROTOCOL_VERSION]"); }
QString QMShopDownloadURL() { return endpoint(Shop, "/mobile.php"); }
QString QMNewsXMLFeedDownloadURL() { return endpoint(ContentInEveryBuild, "/newsfeed/getXML/[PARK_ID]/[LANGUAGE]/html"); }
QString QMNewsImageURL() { return endpoint(Content, "/newsfeed/getHeaderImage/"); }
QString QMAdvertisementDownloadURL() { return endpoint(Content, "/advertisement/getDailySet/[PARK_ID]/[LANGUAGE]"); }
QString QMGetSetImageURL() { return endpoint(Content, "/advertisement/getSetImage/[IMAGE]"); }
QString QMVideoStreamURL() { return endpoint(Content, "/video/getVideo/"); }
QString RestaurantReservationPostURL() { return endpoint(Content, "/reservation/reservationRequest"); }
QString ActivityReservationPostURL() { return endpoint(Content, "/reservation/activityReservationRequest"); }
QString PushMessagingRegistrationURL() { return endpoint(Content, "/pushmessaging/registerToken"); }
QString PushMessagingUnregistrationURL() { return endpoint(Content, "/pushmessaging/unregisterToken"); }
QString MessageCheckURL() { return endpoint(Content, "/api/getAppMessage/[LANGUAGE]"); }
// clang-format on

} // namespace QMConstants
