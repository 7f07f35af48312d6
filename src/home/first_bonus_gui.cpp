/*
 * Shows the welcome gift and pays it out. Collecting stores the flag, closes the popup, splits the
 * gift's dollar value into gold and coins, hands both over as one bundle and then refreshes the
 * home screen if there is one.
 */
#include "home/first_bonus_gui.h"

#include "core/money_controller.h"
#include "home/home_gui.h"
#include "home/overlay_popup.h"

namespace game {
namespace {

// Must stay exactly as it is: under another key, players who have collected the gift would read as
// new.
constexpr const char* collected_key = "is_first_bonus aa";
constexpr float gold_share = 0.9f;
constexpr int gold_picture = 1;
constexpr int coin_picture = 0;

} // namespace

REGISTER_COMPONENT(first_bonus_GUI);

void first_bonus_GUI::describe(Schema<first_bonus_GUI>& schema) {
    popup_core::describe(schema);
    schema.operation("get_bonus", &first_bonus_GUI::get_bonus);
}

bool first_bonus_GUI::is_first_bonus() {
    return settings::get_flag(collected_key);
}

void first_bonus_GUI::set_is_first_bonus(bool collected) {
    settings::set_flag(collected_key, collected);
}

void first_bonus_GUI::load() {
    overlay_popup<first_bonus_GUI>("popup/first_bonus_GUI").show(true);
}

void first_bonus_GUI::get_bonus() {
    log::debug("get_bonus==================");
    // Stored before the payment, so the gift already counts as collected when the bundle is handed
    // over.
    set_is_first_bonus(true);
    close();

    const usd_split gift = money_controller::split_hard_soft(money_controller::BONUS_NEW_USER, gold_share);
    money_controller::receive_bundle("Welcome gift from Brosmere Game.", gift, gold_picture, coin_picture);
    if (home_GUI::Instance) home_GUI::Instance->refresh();
}

} // namespace game
