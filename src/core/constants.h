/*
 * Gathers the links and limits that the rest of the game shares. Links that are complete in the
 * build settings are compile-time constants, while those that carry the package id are functions.
 */
#pragma once

#include "core/build_settings.h"

#include <string>

namespace game {

/// Store and share links, each empty unless the build sets it, and a few limits.
struct constants {
    static constexpr const char* URL_STORE_FULL = build_settings::url_share;
    static constexpr const char* URL_STORE_IOS = build_settings::url_store_ios;
    static constexpr const char* URL_PAGE_FB = build_settings::url_social_page;
    static constexpr const char* URL_DEVELOPER_ANDROID = build_settings::url_developer_android;
    static constexpr const char* URL_DEVELOPER_IOS = build_settings::url_developer_ios;
    static constexpr const char* URL_YOUTUBE_CHANNEL = build_settings::url_video_channel;
    // These three are put together at run time and need the App to exist, so they cannot serve as
    // constants or in static initialisers.
    static std::string URL_STORE_ANDROID();
    static std::string URL_STORE_AMAZON();
    static std::string URL_DEVELOPER_AMAZON();

    static constexpr int AMOUNT_GAME_SUCCESS_FOR_SHOW_INTERSTITIAL = 5;
    static constexpr float REMOVE_ADS_PRICE = 5;
    static constexpr int INDEX_SHARE_MAP = 3000;
    static constexpr int INDEX_SHARE_VEHICLE = 4000;
};

} // namespace game
