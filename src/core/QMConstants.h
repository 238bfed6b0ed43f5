#pragma once

#include "core/BuildSettings.h"

#include <QString>

#include <array>
#include <chrono>

/// The settings of the build: flags, endpoints, intervals and what outside services know the app by.
namespace QMConstants {

inline constexpr auto ContentAppProtocolVersion = "1.6";
inline constexpr bool ProductionRelease = QM_PRODUCTION_RELEASE;
inline constexpr bool AdministratorVersion = QM_ADMINISTRATOR_VERSION;

inline constexpr std::chrono::seconds CheckEverySecondsForUpdate{43'200};
inline constexpr std::chrono::seconds CheckEverySecondsForAppUpdate{43'200};
inline constexpr std::chrono::milliseconds CheckEverySecondsForAdvertisementUpdate{10'800'000};
inline constexpr std::chrono::milliseconds UpdateTimeNewsInMiliseconds{300'000};

inline constexpr int TestParkId = 16;
inline constexpr std::array ShowServiceLineForParks{1};

inline constexpr auto ApiAccessToken = QM_API_ACCESS_TOKEN;
inline constexpr auto FacebookAppId = QM_FACEBOOK_APP_ID;
inline constexpr auto FacebookPagesURL = QM_FACEBOOK_PAGES_URL;
inline constexpr auto FacebookImageURL = QM_FACEBOOK_IMAGE_URL;
inline constexpr auto GCMProjectId = QM_GCM_PROJECT_ID;
inline constexpr auto APPStoreAndroidURL = QM_STORE_ANDROID_URL;
inline constexpr auto APPStoreIOSURL = QM_STORE_IOS_URL;
inline constexpr auto APPStoreAndroidURLNew = QM_STORE_ANDROID_URL_NEW;
inline constexpr auto APPStoreIOSURLNew = QM_STORE_IOS_URL_NEW;

/// At start-up: one origin for all endpoints of a development build. Empty keeps those of the build.
void useServer(const QString &origin);

/// The root of the content server, which the connectivity probe asks.
QString ProbeURL();
QString ContentDownloadURL();
QString QMShopDownloadURL();
QString QMNewsXMLFeedDownloadURL();
QString QMNewsImageURL();
QString QMAdvertisementDownloadURL();
QString QMGetSetImageURL();
QString QMVideoStreamURL();
QString RestaurantReservationPostURL();
QString ActivityReservationPostURL();
QString PushMessagingRegistrationURL();
QString PushMessagingUnregistrationURL();
QString MessageCheckURL();

} // namespace QMConstants
