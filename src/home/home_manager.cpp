/*
 * Brings the home screen up and moves between its panels. The methods that open a panel first have
 * game_controller close whatever is open, and then show their own. The map, garage, rank and shop
 * panels finish in arrive, so that the background, the tab bar and the back button agree with the
 * panel. The shop can be entered from several places, so open_shop notes where the player was
 * before OpenIAP closes the rest.
 */
#include "home/home_manager.h"

#include "core/analytics_v3.h"
#include "core/game_controller.h"
#include "core/helper.h"
#include "core/money_controller.h"
#include "core/resources_controller_v1.h"
#include "core/share_gui.h"
#include "core/sound_manager.h"
#include "home/ad_plane_manager.h"
#include "home/daily_reward_v2.h"
#include "home/first_bonus_gui.h"
#include "home/garage_selector_gui.h"
#include "home/home_gui.h"
#include "home/level_gui.h"
#include "home/map_data.h"
#include "home/settings_gui.h"
#include "home/shop_gui.h"
#include "home/tab_manager.h"
#include "home/vehicle_selector.h"
#include "race/tutorial_gui.h"

namespace game {

using PLACE = ui_helper::PLACE;

REGISTER_COMPONENT(HomeManager);

void HomeManager::describe(Schema<HomeManager>& schema) {
    schema.field("mapPanel", &HomeManager::mapPanel);
    schema.field("vehiclePanel", &HomeManager::vehiclePanel);
    schema.field("upgradeCarPanel", &HomeManager::upgradeCarPanel);
    schema.field("IAPPanel", &HomeManager::IAPPanel);
    schema.field("rank_panel", &HomeManager::rank_panel);
    schema.operation("OpenMapPanel", &HomeManager::OpenMapPanel);
    schema.operation("OpenVehiclePanel", &HomeManager::OpenVehiclePanel);
    schema.operation("OpenUpgradeVehiclePanel", &HomeManager::OpenUpgradeVehiclePanel);
    schema.operation("open_shop", &HomeManager::open_shop);
    schema.operation("CloseIAP", &HomeManager::CloseIAP);
    schema.operation("PlayReward", &HomeManager::PlayReward);
    schema.operation("SettingPanel", &HomeManager::SettingPanel);
    schema.operation("sound_click", &HomeManager::sound_click);
    schema.operation("ChangeCoin", &HomeManager::ChangeCoin);
    schema.operation("AddCoin", &HomeManager::AddCoin);
}

// The manager is fetched from home_GUI's object, so the two components must sit on the same one.
// Until home_GUI has woken the result is null.
Ref<HomeManager> HomeManager::Instance() {
    return home_GUI::Instance ? home_GUI::Instance->get<HomeManager>() : nullptr;
}

void HomeManager::start() {
    SoundManager::Instance->LoadMusicAndSound();
    SoundManager::Instance->stop_level_music();

    // One popup at most is loaded here: the tutorial while is_show is false, otherwise the first
    // bonus while is_first_bonus is false. While either is due, the banner is requested but its
    // showing is not started here.
    const bool is_newcomer = !tutorial_GUI::is_show() || !first_bonus_GUI::is_first_bonus();
    if (!tutorial_GUI::is_show()) {
        tutorial_GUI::load();
    } else if (is_newcomer) {
        first_bonus_GUI::load();
    }
    AdPlaneManager::user->RequestBanner();
    if (!is_newcomer) run(game_controller::Instance->show_ads_banner_async());
    // The garage stands as it will first show, its cards locked or not and the upgrades with the tyre of the vehicle
    // in the middle, so that its pictures are made ahead as they will be.
    vehiclePanel->get<garage_selector_GUI>()->LoadItemInfor();
    vehiclePanel->get<vehicle_selector>()->show_tyre_of(vehicle_selector::selected_vehicle());
}

void HomeManager::OpenMapPanel() {
    game_controller::Instance->close_all_GUI();
    // The cards are redrawn before the panel is switched on, so that it opens with current prices
    // and locks.
    mapPanel->get<map_data>()->LoadItemInfor();
    mapPanel->set_active(true);
    arrive(tab_manager::Instance->item_map, PLACE::NONE);
}

void HomeManager::OpenVehiclePanel() {
    game_controller::Instance->close_all_GUI();
    vehiclePanel->set_active(true);
    arrive(tab_manager::Instance->item_garage, PLACE::MAP);
    // The starter offer and the nitro widget belong to home_GUI and not to this panel, so they are
    // switched on separately. A starter pack that has been bought stays hidden.
    home_GUI::Instance->show_starter_btn(true);
    home_GUI::Instance->show_NO2(true);
}

// Does not call arrive, so the background, the tab and the back button are left to whatever set
// them last.
void HomeManager::OpenUpgradeVehiclePanel() {
    game_controller::Instance->close_all_GUI();
    upgradeCarPanel->set_active(true);
}

void HomeManager::OpenRank_panel() {
    game_controller::Instance->close_all_GUI();
    rank_panel->set_active(true);
    arrive(tab_manager::Instance->item_rank, PLACE::MAP);
}

void HomeManager::OpenIAP(std::string_view analytics_refer, PLACE place_refer, bool is_gold) {
    game_controller::Instance->close_all_GUI();
    // The shop is filled and its tab chosen before the panel is switched on, so that it opens on
    // the right goods.
    shop_GUI::Instance->init_or_update_shop(true, "");
    shop_GUI::Instance->show_tab(is_gold ? shop_GUI::gold_tab : shop_GUI::coin_tab);
    IAPPanel->set_active(true);
    analytics_v3::log("shop", analytics_refer);
    arrive(tab_manager::Instance->item_shop, place_refer);
}

void HomeManager::open_shop(bool is_gold) {
    // Read before OpenIAP closes the panels, after which the garage could no longer be told from
    // the map. A press inside the open shop keeps the earlier place: from the garage, "+" for
    // coins and then "+" for gold still leads back to the garage.
    if (!IAPPanel->is_active()) place_before_shop_ = vehiclePanel->is_active() ? PLACE::GARAGE : PLACE::MAP;
    OpenIAP(is_gold ? "gold" : "coin", place_before_shop_, is_gold);
}

void HomeManager::arrive(Ref<Object> tab, PLACE way_back) {
    ui_helper::Instance()->change_background(tab == tab_manager::Instance->item_garage);
    SoundManager::Instance->swipe_sound();
    tab_manager::Instance->set_tab_active(tab);
    ui_helper::Instance()->show_back_btn(way_back);
}

void HomeManager::CloseIAP() {
    IAPPanel->set_active(false);
}

void HomeManager::SettingPanel() {
    settings_GUI::load();
}

void HomeManager::sound_click() {
    SoundManager::Instance->play_scale(SoundManager::Instance->click, 1);
}

// A negative value adds coins, which AddCoin relies on: AddCoin(50) passes -50, and the balance
// grows by 50.
void HomeManager::ChangeCoin(double value) {
    money_controller::set_balance_SOFT(money_controller::balance_SOFT() - value);
}

} // namespace game
