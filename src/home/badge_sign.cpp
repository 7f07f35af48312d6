/*
 * Decides which objects carry a small badge and shows or removes it as the game's state changes. A
 * badge enters its object in a shared list when it starts and takes it out when destroyed. Code
 * that changes something a badge depends on calls `refresh_sign` with a type, which makes the
 * matching badges test their condition again; nothing here polls for it. The sign that appears
 * pulses by adding a zoom effect at intervals.
 */
#include "home/badge_sign.h"

#include "core/effect_zoom_v1.h"
#include "core/game_controller.h"
#include "core/money_controller.h"
#include "core/resources_controller_v1.h"
#include "core/share_gui.h"
#include "home/daily_reward_v2.h"
#include "home/map_data.h"
#include "home/settings_gui.h"
#include "home/starter_controller.h"
#include "home/tab_manager.h"
#include "home/upgrade_car.h"
#include "home/vehicle_selector.h"
#include "home/vip_controller.h"
#include "race/game_manager.h"

namespace game {
namespace {

constexpr const char* dot_template = "racing/badge_sign";
constexpr int races_before_rate_ask = 4;
constexpr float pulse_scale = 1.1f;

bool is_rating_wanted() {
    // More than 4, so the fifth finished race is the first that counts.
    return !settings_GUI::rate_sm.is_reward() && GameManager::count_play_finish() > races_before_rate_ask;
}

bool has_garage_offer() {
    return garage_selector_GUI::is_available_for_unlock_all() || UpgradeCar::is_available_for_upgrade();
}

} // namespace

REGISTER_COMPONENT(badge_sign);
REGISTER_COMPONENT(badge_sign_manager);
REGISTER_COMPONENT(badge_sign_UI);

void badge_sign::describe(Schema<badge_sign>& schema) {
    schema.field("type", &badge_sign::type,
                 {"ALL", "GIFT", "SETTINGS", "RATE", "STARTER", "VIP", "VIDEO", "MAP", "MAP_ITEM", "GARAGE",
                  "GARAGE_UNLOCK", "GARAGE_UPGRADE", "NO2", "EXP"});
    schema.field("sign_UI", &badge_sign::sign_UI);
}

// Repeated calls with the same status change nothing more. An object that already has a badge
// keeps that badge's type, even if `kind` differs.
void badge_sign::set_on(Object& go, TYPE kind, bool status) {
    const Ref<badge_sign> present = go.get<badge_sign>();
    if (!status) {
        destroy(present);
    } else if (!present) {
        go.add<badge_sign>().type = kind;
    }
}

void badge_sign::start() {
    badge_sign_manager::add(object());
    refresh();
}

void badge_sign::on_destroy() {
    destroy(sign_UI);
    badge_sign_manager::remove(object());
}

// Creates a sign only if none is there, so refreshing again does not stack copies.
void badge_sign::refresh() {
    if (!is_show()) {
        destroy(sign_UI);
    } else if (!sign_UI) {
        sign_UI = resources_controller_v1::load_prefab_CLONE(dot_template, object(), true);
    }
}

bool badge_sign::is_show() const {
    // A badge on the overlay can be refreshed during a race, where there are no maps or vehicles to ask.
    const bool suggests_spending = !UpgradeCar::is_fist_time_play() && UpgradeCar::Instance();
    switch (type) {
    case TYPE::ALL:
    case TYPE::VIDEO: return true;
    case TYPE::GIFT: return daily_reward_v2::is_available();
    case TYPE::SETTINGS:
    case TYPE::RATE: return is_rating_wanted();
    case TYPE::STARTER: return !starter_controller::is_fist_time_view();
    // STARTER and VIP need opposite answers from `starter_controller`, so the two do not show at
    // the same moment.
    case TYPE::VIP: return !VIP_controller::is_fist_time_view() && starter_controller::is_fist_time_view();
    // MAP and GARAGE point to a tab, so they go out while that tab is open. MAP_ITEM and the two
    // narrower garage types stay lit there.
    case TYPE::MAP: return suggests_spending && !tab_manager::is_map_active() && map_data::is_available_for_unlock();
    case TYPE::MAP_ITEM: return suggests_spending && map_data::is_available_for_unlock();
    case TYPE::GARAGE: return suggests_spending && !tab_manager::is_garage_active() && has_garage_offer();
    case TYPE::GARAGE_UNLOCK:
        return suggests_spending && garage_selector_GUI::is_available_for_unlock(vehicle_selector::selected_vehicle());
    case TYPE::GARAGE_UPGRADE: return suggests_spending && UpgradeCar::is_available_for_upgrade();
    case TYPE::NO2: return game_controller::NO2_is_need_buy();
    case TYPE::EXP: return !money_controller::is_view_level_up() && !tab_manager::is_level_active();
    }
    return false;
}

Ref<badge_sign_manager> badge_sign_manager::Instance() {
    return share_GUI::Instance ? share_GUI::Instance->get<badge_sign_manager>() : nullptr;
}

// Creates the manager on first use, and needs `share_GUI::Instance` to exist by then. The search
// keeps an object from being listed twice.
void badge_sign_manager::add(Ref<Object> go) {
    auto& list = share_GUI::Instance->object().get_or_add<badge_sign_manager>().list_working;
    if (std::find(list.begin(), list.end(), go) == list.end()) list.push_back(go);
}

void badge_sign_manager::remove(Ref<Object> go) {
    // Only looks the manager up, so a badge destroyed after the shared interface is gone neither
    // fails nor creates a new one.
    if (const Ref<badge_sign_manager> manager = Instance()) std::erase(manager->list_working, go);
}

void badge_sign_manager::refresh_sign(badge_sign::TYPE ts) {
    const Ref<badge_sign_manager> manager = Instance();
    if (!manager) return;
    for (const Ref<Object>& go : manager->list_working) {
        // Relies on listed objects still having their badge, which holds because `on_destroy`
        // takes them off the list.
        badge_sign& badge = *go->get<badge_sign>();
        if (ts == badge_sign::TYPE::ALL || badge.type == ts) badge.refresh();
    }
}

void badge_sign_UI::update() {
    // The wait covers the beat as well as the rest, because `time` is taken when the zoom starts.
    if (now() - time <= time_beat + time_rest) return;
    time = now();
    add_effect_zoom();
}

void badge_sign_UI::add_effect_zoom() {
    // A zoom still in progress is left to finish, so two never scale the sign together.
    if (get<effect_zoom_v1>()) return;
    auto& zoom = object().add<effect_zoom_v1>();
    zoom.time_duration = time_beat;
    zoom.scale_begin = 1;
    zoom.scale_end = pulse_scale;
}

} // namespace game
