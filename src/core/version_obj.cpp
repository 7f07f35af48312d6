/*
 * Formats the app's version and a number in brackets into the Text on the same object, which must
 * be there.
 */
#include "core/version_obj.h"

#include "core/game_controller.h"
#include "core/money_controller.h"
#include "engine/platform/app.h"
#include "engine/ui/text.h"

namespace game {
namespace {

constexpr int ads_removed_mark = 99;

} // namespace

REGISTER_COMPONENT(version_obj);
REGISTER_COMPONENT(version_txt_obj);

void version_obj::start() {
    get<Text>()->text = fmt::format("{} ({})", App::get().info.version, game_controller::count_interstitial);
}

void version_txt_obj::set_version() {
    // The mark takes the count's place: a count of 3 shows as (3), then as (99) with ads removed.
    const int mark = money_controller::is_remove_ads() ? ads_removed_mark : game_controller::count_interstitial;
    get<Text>()->text = fmt::format("{}({})", App::get().info.version, mark);
}

} // namespace game
