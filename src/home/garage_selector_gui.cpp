/*
 * Draws the garage's vehicle cards and answers what each vehicle costs and whether it can be
 * unlocked. Cards are reached through `item`, which checks the index and stamps it on the card;
 * the card's price and lock are then worked out from that stamp. The static queries go through the
 * home's vehicle panel, so they need the home to exist.
 */
#include "home/garage_selector_gui.h"

#include "core/helper.h"
#include "core/money_controller.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/badge_sign.h"
#include "home/home_manager.h"
#include "home/vehicle_selector.h"

namespace game {
namespace {

using Item = garage_selector_GUI::Item;

/// The vehicles up to this one come a level apart; then a level is skipped.
constexpr int last_early_vehicle = 4;

// An unlocked card only swaps its pictures and hides the price. A locked one shows either its
// price or the level it needs, with the matching icon.
void draw_card(const Item& item) {
    const bool is_locked = item.is_lock();
    Object& mask = item.lockMask->object();
    mask.set_active(is_locked);
    item.mapPrice->object().set_active(is_locked);
    mask.parent()->find("car")->set_active(!is_locked);
    mask.parent()->find("car (1)")->set_active(is_locked);
    if (!is_locked) return;

    const bool is_on_sale = item.is_show_price();
    item.mapPrice->text =
        is_on_sale ? helper::format_short_money(item.price_coin()) : fmt::format("LEVEL {}", item.level_required());
    mask.child(0).find("unit_img")->set_active(is_on_sale);
    mask.child(0).find("level_img")->set_active(!is_on_sale);
}

} // namespace

void Item::describe(Schema<Item>& schema) {
    schema.field("mapPrice", &Item::mapPrice);
    schema.field("lockMask", &Item::lockMask);
    schema.field("tired", &Item::tired);
    schema.field("price_usd", &Item::price_usd);
}

bool Item::is_show_price() const {
    // The price appears one level early: at level 3, a vehicle that needs level 4 shows its price,
    // while one that needs level 5 shows "LEVEL 5".
    return level_required() <= money_controller::level_CURRENT().level + 1;
}

double Item::price_coin() const {
    // The dollar price turned into coins, then scaled by the gain of the level that the vehicle
    // belongs to.
    return price_gain(index_temp) * (price_usd * money_controller::RATE_USD_SOFT_CURRENCY);
}

bool Item::is_lock() const {
    return vehicle_selector::is_lock(index_temp);
}

bool Item::is_available_for_unlock() const {
    // A balance equal to the price is enough, as it is in `pay_coins`.
    return is_lock() && price_coin() <= money_controller::balance_SOFT();
}

REGISTER_COMPONENT(garage_selector_GUI);

void garage_selector_GUI::describe(Schema<garage_selector_GUI>& schema) {
    schema.field("_item", &garage_selector_GUI::_item);
}

garage_selector_GUI& garage_selector_GUI::of_home() {
    return *HomeManager::Instance()->vehiclePanel->get<garage_selector_GUI>();
}

int garage_selector_GUI::get_vehicle_level_required(int index) {
    // Index 4 gives level 4 but index 5 gives level 6, so no vehicle comes at level 5.
    return index > last_early_vehicle ? index + 1 : index;
}

double garage_selector_GUI::price_gain(int index) {
    const auto row = static_cast<std::size_t>(get_vehicle_level_required(index));
    // The row is the required level, not the vehicle's index: vehicle 5 reads row 6. The table
    // must reach that far, or `at` throws.
    return money_controller::list_levels_data.at(row).gain_percent;
}

bool garage_selector_GUI::is_available_for_unlock_all() {
    for (int index = 0; index < of_home().vehicle_count(); ++index)
        if (is_available_for_unlock(index)) return true;
    return false;
}

bool garage_selector_GUI::is_available_for_unlock(int index) {
    garage_selector_GUI& garage = of_home();
    // The range is tested first because `item` throws on a bad index, whereas this query answers
    // false.
    return index >= 0 && index < garage.vehicle_count() && garage.item(index).is_available_for_unlock();
}

void garage_selector_GUI::destroy_badge_sign(Ref<badge_sign> bs) {
    destroy(bs);
}

const Item& garage_selector_GUI::item(int index) {
    if (index < 0 || index >= vehicle_count()) throw Error(fmt::format("there is no vehicle {}", index));
    Item& found = _item[static_cast<std::size_t>(index)];
    // Must be set before the card is used, since `price_coin` and `is_lock` read it.
    found.index_temp = index;
    return found;
}

void garage_selector_GUI::LoadItemInfor() {
    for (int index = 0; index < vehicle_count(); ++index) draw_card(item(index));
}

} // namespace game
