/*
 * Stores the membership and applies its benefits. A completed purchase is recorded first, then
 * passed to the home screen if there is one, and the ads go last.
 */
#include "home/vip_controller.h"

#include "core/analytics_v3.h"
#include "core/game_controller.h"
#include "core/money_controller.h"
#include "home/home_gui.h"

namespace game {
namespace {

// Purchases are looked up by this key, so a changed spelling would make earlier ones read as not
// bought.
constexpr const char* bought_key = "vip_bought";
constexpr const char* seen_key = "is_fist_time_view VIP";

} // namespace

bool VIP_controller::is_bought() {
    return settings::get_flag(bought_key);
}

void VIP_controller::set_is_bought(bool bought) {
    settings::set_flag(bought_key, bought);
}

bool VIP_controller::is_fist_time_view() {
    // True means that the offer has already been seen, as the key's constant says.
    return settings::get_flag(seen_key);
}

void VIP_controller::set_is_fist_time_view(bool seen) {
    settings::set_flag(seen_key, seen);
}

void VIP_controller::purchase_success() {
    set_is_bought(true);
    if (home_GUI::Instance) home_GUI::Instance->VIP_GUI_purchase_success();
    remove_ads();
}

void VIP_controller::remove_ads() {
    // Keeps a second purchase with the same benefit from logging and announcing it again.
    if (money_controller::is_remove_ads()) return;
    money_controller::set_is_remove_ads(true);
    analytics_v3::log("remove_ads_by_VIP", "", "");
    // A store may complete a purchase at any time, and the notice belongs to the home screen.
    if (home_GUI::Instance) game_controller::Instance->show_removed_ads_popup();
    // Outside the home screen check, so the banner goes in whichever scene the purchase completes.
    game_controller::Instance->hide_ads_banner();
}

} // namespace game
