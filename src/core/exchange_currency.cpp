/*
 * Trades gold for coins at the current rates, with experience on top. exchange() checks the price
 * before it writes anything, then updates the balances, the popup, the counters and the saved
 * experience.
 */
#include "core/exchange_currency.h"

#include "core/helper.h"
#include "core/receive_gui_popup.h"
#include "home/home_gui.h"
#include "home/shop_gui.h"
#include "localization/string_localized.h"

namespace game {
namespace {

using money = money_controller;

} // namespace

float exchange_currency::usd() const {
    return hard * money::PRICE_USD_1_HARD_CURRENCY();
}

double exchange_currency::soft() const {
    // The two bonuses multiply: a level gain of 0.5 and a pack bonus of 0.2 give 1.5 * 1.2 = 1.8
    // times the plain rate.
    return hard * money::RATE_HARD_SOFT_CURRENCY() * (money::level_CURRENT().gain_percent + 1) * (1 + bonus_percent);
}

bool exchange_currency::exchange(int index_shop_item) const {
    if (money::balance_HARD() < hard) return false;
    // Worked out once, before the experience is saved, so the credit and the popup agree.
    const double coins = soft();
    money::set_balance_HARD(money::balance_HARD() - hard);
    money::set_balance_SOFT(money::balance_SOFT() + coins);

    // Each gold spent earns one point of experience.
    const float exp_usd = hard * money::PRICE_USD_1_EXP();
    receive_GUI_popup::load(helper::Capitalize(string_localized::successful()), 0, receive_GUI_popup::no_picture, coins,
                            index_shop_item, exp_usd * money::RATE_USD_EXPERIENCE, usd(), {}, true);
    if (shop_GUI::Instance) shop_GUI::Instance->set_money_text(-hard, 0, 0);
    money::save_exp(exp_usd);
    if (home_GUI::Instance) home_GUI::Instance->refresh();
    return true;
}

} // namespace game
