#include "home/first_bonus_gui.h"

#include "core/money_controller.h"
#include "core/receive_gui_popup.h"
#include "home/home_gui.h"
#include "home/overlay_popup.h"

namespace game {
namespace {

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
    set_is_first_bonus(true);
    close();

    constexpr float usd = money_controller::BONUS_NEW_USER;
    const usd_split split = money_controller::split_hard_soft(usd, gold_share);
    money_controller::set_balance_HARD(money_controller::balance_HARD() + split.hard);
    money_controller::set_balance_SOFT(money_controller::balance_SOFT() + split.soft);
    receive_GUI_popup::load("Welcome gift from Brosmere Game.", split.hard, gold_picture, split.soft, coin_picture,
                            usd * money_controller::RATE_USD_EXPERIENCE, usd, split, false);
    money_controller::save_exp(usd);
    if (home_GUI::Instance) home_GUI::Instance->refresh();
}

} // namespace game
