/*
 * Works out what the starter pack pays, keeps its bought and seen marks in the settings, and hands
 * the pack out. `purchase_success` brings these together: it returns early if the bought mark is
 * set, so a repeated call pays nothing more.
 */
#include "home/starter_controller.h"

#include "core/money_controller.h"
#include "core/stored_keys.h"
#include "home/home_gui.h"
#include "home/vehicle_selector.h"
#include "home/vip_controller.h"

namespace game {
namespace {

constexpr const char* bought_key = "starter_bought";
constexpr const char* seen_key = "is_fist_time_view Starter";

constexpr float price_usd = 5;
constexpr float gold_share = 0.16f;
/// The bundle is worth this many times its price.
constexpr float value_factor = 5;
constexpr int gold_picture = 2;
constexpr int coin_picture = 2;

std::string monster_car_key() {
    return stored_keys::indexed(stored_keys::car_prefix, starter_controller::monster_car_index_real);
}

void unlock_monster_car() {
    settings::set_int(monster_car_key(), 1);
    vehicle_selector::set_selected_vehicle(starter_controller::monster_car_index_real);
    vehicle_selector::set_last_show_index(starter_controller::monster_car_index_real + 1);
}

} // namespace

// The price of 5 is split first and both parts are then multiplied by 5, which keeps their
// proportion. `usd` stays as the split returned it.
usd_split starter_controller::amount_receive() {
    usd_split bundle = money_controller::split_hard_soft(price_usd, gold_share);
    bundle.hard *= value_factor;
    bundle.soft *= value_factor;
    return bundle;
}

bool starter_controller::is_bought() {
    return settings::get_flag(bought_key);
}

void starter_controller::set_is_bought(bool bought) {
    settings::set_flag(bought_key, bought);
}

bool starter_controller::is_fist_time_view() {
    return settings::get_flag(seen_key);
}

void starter_controller::set_is_fist_time_view(bool seen) {
    settings::set_flag(seen_key, seen);
}

bool starter_controller::is_monster_car_lock() {
    return settings::get_int(monster_car_key()) == 0;
}

void starter_controller::purchase_success() {
    if (is_bought()) return;
    // A player who already has the car keeps the present vehicle selection.
    if (is_monster_car_lock()) unlock_monster_car();
    set_is_bought(true);
    money_controller::receive_bundle("Starter Pack", amount_receive(), gold_picture, coin_picture);
    VIP_controller::remove_ads();
    // The purchase may complete while there is no home screen; the pack is paid all the same.
    if (home_GUI::Instance) home_GUI::Instance->starter_GUI_purchase_success();
}

} // namespace game
