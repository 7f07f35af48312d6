/*
 * Builds the store links that need the package id, which is read from the running App on each
 * call.
 */
#include "core/constants.h"

#include "core/game.h"
#include "engine/platform/app.h"

namespace game {
namespace {

/// Empty when the build has no such page.
std::string package_page(std::string_view page, std::string_view key, std::string_view more = "") {
    // `more` follows the id directly, so it must bring its own "&", as in "page?p=id&showAll=1".
    return page.empty() ? "" : fmt::format("{}?{}={}{}", page, key, App::get().info.package_id, more);
}

} // namespace

std::string constants::URL_STORE_ANDROID() {
    return package_page(build_settings::url_store_android, "id");
}

std::string constants::URL_STORE_AMAZON() {
    return package_page(build_settings::url_store_amazon, "p");
}

std::string constants::URL_DEVELOPER_AMAZON() {
    return package_page(build_settings::url_developer_amazon, "p", "&showAll=1");
}

} // namespace game
