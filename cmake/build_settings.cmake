# Addresses and identifiers of the outside services. An empty address opens nothing, and a request to it fails.
set(SKARROW_PACKAGE_ID "game.brosmere.skarrowdash" CACHE STRING "The application's package identifier")
set(SKARROW_SERVER_URL "" CACHE STRING "The game's server, without a trailing /")

set(SKARROW_URL_SHARE "" CACHE STRING "The link in shared messages")
set(SKARROW_URL_STORE_ANDROID "" CACHE STRING "The Android store's details page, without a query")
set(SKARROW_URL_STORE_IOS "" CACHE STRING "The game's page in the iOS store")
set(SKARROW_URL_STORE_AMAZON "" CACHE STRING "The Amazon store's page for a package, without a query")
set(SKARROW_URL_DEVELOPER_ANDROID "" CACHE STRING "The developer's page in the Android store")
set(SKARROW_URL_DEVELOPER_IOS "" CACHE STRING "The developer's page in the iOS store")
set(SKARROW_URL_DEVELOPER_AMAZON "" CACHE STRING "The Amazon store's list of a developer's apps, without a query")
set(SKARROW_URL_SOCIAL_PAGE "" CACHE STRING "The developer's social page")
set(SKARROW_SOCIAL_PAGE_ID "" CACHE STRING "The identifier of that page")
set(SKARROW_URL_VIDEO_CHANNEL "" CACHE STRING "The developer's video channel")
set(SKARROW_URL_LEGAL "" CACHE STRING "The site with the privacy and terms pages, without a trailing /")

set(SKARROW_AD_APPLICATION_ID "skarrow-dash" CACHE STRING "First ad network: the application")
set(SKARROW_AD_INTERSTITIAL_UNIT "interstitial" CACHE STRING "First ad network: the interstitial unit")
set(SKARROW_AD_BANNER_UNIT "banner" CACHE STRING "First ad network: the banner unit")
set(SKARROW_AD_REWARDED_PLACEMENT "rewarded" CACHE STRING "Second ad network: the rewarded video placement")
set(SKARROW_AD_BANNER_PLACEMENT "second-banner" CACHE STRING "Second ad network: the banner placement")

configure_file(${PROJECT_SOURCE_DIR}/src/core/build_settings.h.in ${PROJECT_BINARY_DIR}/generated/core/build_settings.h @ONLY)
