# The settings of a deployment. Give them with -D; they end up in core/BuildSettings.h.

option(QM_PRODUCTION_RELEASE "Production endpoints, fatal log lines only, no console" OFF)
option(QM_ADMINISTRATOR_VERSION "Show the label 'Administrator build'" OFF)

set(QM_CONTENT_SERVER "https://content.quillmere.example" CACHE STRING "Origin of the content server")
set(QM_SHOP_HOST "https://shop.quillmere.example" CACHE STRING "Origin of the web shop")
set(QM_DEVELOPMENT_SERVER "https://dev.quillmere.example" CACHE STRING "Origin of the development endpoints")

set(QM_API_ACCESS_TOKEN "DemoToken1" CACHE STRING "Authorizes the app-message request")
set(QM_FACEBOOK_APP_ID "100000000000001" CACHE STRING "The app's identifier at the social network")
set(QM_FACEBOOK_PAGES_URL "https://social.example/" CACHE STRING "The social network's address of pages, with its slash")
set(QM_FACEBOOK_IMAGE_URL "https://www.quillmere.example/share.png" CACHE STRING "Picture of shared posts")
set(QM_GCM_PROJECT_ID "100000000001" CACHE STRING "Project number at the Android push service")

set(QM_STORE_ANDROID_URL "market://details?id=example.quillmere.guest" CACHE STRING "Store page on Android")
set(QM_STORE_IOS_URL "https://apps.store.example/quillmere" CACHE STRING "Store page on iOS")
set(QM_STORE_ANDROID_URL_NEW "market://details?id=example.quillmere.next" CACHE STRING
    "Store page of the successor app on Android")
set(QM_STORE_IOS_URL_NEW "https://apps.store.example/quillmere-next" CACHE STRING
    "Store page of the successor app on iOS")
