/*
 * Keeps one card of a sliding row in the middle and brings the stored selection, the unlock button
 * and the upgrade panel into step with it. Taps and drags both end in `glide_to`, which leaves the
 * real work to `show_item_work`: it clamps the slot, stores it, places the row and selects vehicle
 * slot - 1. `show_top_modules` then picks the controls by ownership. The slot, the selection and
 * ownership live in stored settings, which a purchase also updates before the controls are chosen
 * again.
 */
#include "home/vehicle_selector.h"

#include "core/analytics_v3.h"
#include "core/effect_popup_show.h"
#include "core/helper.h"
#include "core/sound_manager.h"
#include "core/stored_keys.h"
#include "engine/render/screen.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "home/badge_sign.h"
#include "home/coin_purchase.h"
#include "home/home_gui.h"
#include "home/social_share_gui.h"
#include "home/tab_manager.h"
#include "race/upgrade_loader.h"

namespace game {
namespace {

constexpr const char* last_show_index_key = "last_show_index_vehicle";
constexpr int first_slot = 1;
constexpr float slot_width = 800;
constexpr TweenOptions glide{.seconds = 0.25f, .ease = Ease::out_cubic};

/// Snapping looks at a window of the layout's width in the middle of the screen, so that a drag of the same length
/// does the same on every shape of screen.
constexpr float window_width = Screen::layout_size.x;

/// A card's picture of its vehicle, as wide as the card template draws it.
constexpr float vehicle_picture_width = 680;
/// Between a neighbour's picture and the window's edge, which is the screen's on every shape up to 16:9.
constexpr float edge_margin = 24;
/// Small enough that the neighbours on either side show whole.
constexpr float side_card_scale = (window_width / 2 - slot_width - edge_margin) / (vehicle_picture_width / 2);

// Converts a slot's screen position to layout units from the window's left edge. At a layout scale
// of 0.5, a slot 400 to the right of the screen's middle lands 800, one slot width, right of the
// window's middle.
float x_in_window(const Object& slot) {
    return (slot.position().x - screen_size().x / 2) / Screen::get().layout_scale() + window_width / 2;
}

std::string ownership_key(int vehicle) {
    return stored_keys::indexed(stored_keys::car_prefix, vehicle);
}

} // namespace

REGISTER_COMPONENT(vehicle_selector);

void vehicle_selector::describe(Schema<vehicle_selector>& schema) {
    schema.field("upgrade_panel", &vehicle_selector::upgrade_panel);
    schema.field("tired", &vehicle_selector::tired);
    schema.field("unlock_btn", &vehicle_selector::unlock_btn);
    schema.operation("show_item", &vehicle_selector::show_item);
}

int vehicle_selector::selected_vehicle() {
    return UpgradeLoader::carID();
}

void vehicle_selector::set_selected_vehicle(int index) {
    settings::set_int(stored_keys::selected_car, index);
}

int vehicle_selector::last_show_index() {
    return settings::get_int(last_show_index_key, first_slot);
}

void vehicle_selector::set_last_show_index(int index) {
    settings::set_int(last_show_index_key, index);
}

bool vehicle_selector::is_lock(int real_index) {
    // Zero means not owned; `buy_vehicle_action` stores 1.
    return settings::get_int(ownership_key(real_index)) == 0;
}

void vehicle_selector::start() {
    show_item_work(last_show_index());
    tab_manager::Instance->set_tab_active(tab_manager::Instance->item_garage);
}

void vehicle_selector::late_update() {
    for (const auto& slot : level_root().child_list()) {
        const float slots_from_middle = std::abs(x_in_window(*slot) - window_width / 2) / slot_width;
        // The scale falls in a straight line from 1 in the middle to `side_card_scale` one slot
        // away. Farther out the line would drop below zero and flip the card, so it stops at 0.
        slot->set_local_scale(std::max(mix(1.0f, side_card_scale, slots_from_middle), 0.0f));
    }
}

int vehicle_selector::nearest_vehicle_slot(int slot) const {
    // The end children are spacers: with 5 children, slots 0 and 4 become 1 and 3. `std::clamp`
    // needs its bounds in order, so the row must have at least three children.
    return std::clamp(slot, first_slot, level_root().child_count() - 2);
}

void vehicle_selector::show_item_work(int index) {
    const int slot = nearest_vehicle_slot(index);
    set_last_show_index(slot);

    Object& root = level_root();
    // The row's origin is its own middle. With 5 children, slot 1 needs x = 800 * (2 - 1) = 800,
    // slot 2 needs 0 and slot 3 needs -800.
    const float x = slot_width * (static_cast<float>(root.child_count() - 1) / 2 - static_cast<float>(slot));
    // A glide that is still running would pull the row away from the position set next.
    stop_tweens(root);
    root.set_local_position(helper::set_vector3_x(root.local_position(), x));
    if (SoundManager::Instance) SoundManager::Instance->swipe_sound();

    const int vehicle = slot - first_slot;
    // Must precede `show_top_modules`, because the unlock button's price check reads the selected
    // vehicle rather than an argument.
    set_selected_vehicle(vehicle);
    show_top_modules(vehicle);
    analytics_v3::log("garage", "select_car", std::to_string(vehicle));
}

// Lets `show_item_work` place the row to learn the goal, then puts it back and tweens there.
// Selection, storage and controls have therefore changed before the cards start to slide.
void vehicle_selector::glide_to(int slot) {
    Object& root = level_root();
    const Vec3 from = root.local_position();
    show_item_work(slot);
    const Vec3 to = root.local_position();
    root.set_local_position(from);
    tween_local_position(root, to, glide);
}

void vehicle_selector::show_item(int index) {
    const bool is_shown = index == last_show_index();
    analytics_v3::log("garage", "click_on_car", is_shown ? "no_show" : "");
    if (!is_shown) glide_to(index);
}

void vehicle_selector::show_top_modules(int real_index) {
    badge_sign_manager::refresh_sign(badge_sign::TYPE::ALL);
    // Both go off first, so that nothing stays from the previous vehicle. Both remain off for a
    // locked vehicle that shows no price.
    upgrade_panel->set_active(false);
    unlock_btn->set_active(false);
    if (is_lock(real_index)) {
        show_unlock_btn_with_effect();
        unlock_btn->get<Button>()->on_click.set(*this, [this, real_index] {
            analytics_v3::log("garage", "press_unlock", std::to_string(real_index));
            buy_vehicle_action(real_index);
        });
    } else {
        show_tyre_of(real_index);
        show_upgrade_panel_with_effect();
    }
}

void vehicle_selector::show_tyre_of(int real_index) {
    tired->sprite = select_vehicle(real_index).tired->sprite;
}

void vehicle_selector::show_upgrade_panel_with_effect() {
    upgrade_panel->child(0).get_or_add<effect_popup_show>();
    upgrade_panel->set_active(true);
}

void vehicle_selector::show_unlock_btn_with_effect() {
    if (!select_vehicle(selected_vehicle()).is_show_price()) return;
    unlock_btn->get_or_add<effect_popup_show>();
    unlock_btn->set_active(true);
}

const garage_selector_GUI::Item& vehicle_selector::select_vehicle(int real_index) const {
    return get<garage_selector_GUI>()->item(real_index);
}

// Without the payment nothing changes. Ownership is stored before `show_top_modules` runs, since
// that reads it through `is_lock` and would otherwise offer the unlock button again.
void vehicle_selector::buy_vehicle_action(int real_index) {
    if (!pay_coins(select_vehicle(real_index).price_coin())) return;
    settings::set_int(ownership_key(real_index), 1);
    set_selected_vehicle(real_index);
    get<garage_selector_GUI>()->LoadItemInfor();
    show_top_modules(real_index);
    social_share_GUI::load(false, true);
    analytics_v3::log("garage", "unlock_success", std::to_string(real_index));
}

void vehicle_selector::on_drag_begin(const Pointer& pointer) {
    drag_selector::on_drag_begin(pointer);
    // Keeps an unfinished glide from working against the finger.
    stop_tweens(level_root());
    upgrade_panel->set_active(false);
    home_GUI::Instance->show_NO2(false);
}

void vehicle_selector::on_drag_end(const Pointer& pointer) {
    drag_selector::on_drag_end(pointer);
    // Another finger may have left the garage.
    if (!is_running()) return;
    home_GUI::Instance->show_NO2(true);
    // The scroll view must not go on moving the row while `glide_to` tweens it.
    get<ScrollView>()->stop_movement();

    int slot = nearest_vehicle_slot(snap_target());
    // A short drag that would snap back to the same slot still moves on by one: rightwards to the
    // slot before, leftwards to the one after. At either end `show_item_work` clamps the result.
    const bool is_flick = is_short_darg() && slot == last_show_index();
    if (is_flick) slot += is_drag_left_to_right() ? -1 : 1;
    log_drag("garage", is_flick);
    glide_to(slot);
}

// The slot that a finished drag points at. It may be a spacer, so the caller clamps it.
int vehicle_selector::snap_target() const {
    const std::vector<visible_item> visible = get_list_visible();
    // Dragged past an end: a positive x means past the first slot, anything else past the last.
    if (visible.empty()) return level_root().local_position().x > 0 ? 0 : level_root().child_count() - 1;
    const visible_item& incoming = is_drag_left_to_right() ? visible.front() : visible.back();
    // Entry 1 is the middle card, which keeps its place until the neighbour coming in is visible
    // enough.
    return incoming.percent_visible >= PERCENT_SHOW_ITEM ? incoming.index : visible[1].index;
}

std::vector<vehicle_selector::visible_item> vehicle_selector::get_list_visible() const {
    constexpr float half = slot_width / 2;
    const Object& root = level_root();
    const int leftmost = get_min_index(root);
    const float leftmost_x = x_in_window(root.child(leftmost));
    // A centre more than half a slot inside the window leaves room for part of the card before it,
    // which is then the left neighbour.
    const int left = leftmost_x > half ? leftmost - 1 : leftmost;
    if (leftmost_x <= 0 || left < 0 || leftmost == root.child_count() - 1) return {};

    const int right = left + 2;
    // In a window 1920 wide with a card exactly in the middle, the neighbours' centres lie at 160
    // and 1760, so each share is 560 / 800 = 0.7. Dragging 80 to the right raises the left one to
    // 0.8, enough to snap to it.
    std::vector<visible_item> visible = {
        {root.child(left), left, (x_in_window(root.child(left)) + half) / slot_width},
        {root.child(left + 1), left + 1, 1},
        {},
    };
    // With no child on the right, the last entry keeps a share of 0, so `snap_target` falls back
    // to the middle one.
    if (right < root.child_count())
        visible.back() = {root.child(right), right,
                          (half + window_width - x_in_window(root.child(right))) / slot_width};
    return visible;
}

int vehicle_selector::get_min_index(const Object& container) {
    // The slots lie from left to right.
    for (int index = 0; index < container.child_count(); ++index)
        if (x_in_window(container.child(index)) > 0) return index;
    // Also the answer when no centre is in sight; `get_list_visible` tells that case by an x that
    // is not above 0.
    return 0;
}

} // namespace game
