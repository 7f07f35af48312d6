/*
 * Fills the starter offer's popup with what the pack would pay at this moment, and ties its button
 * to the store purchase. `load` is the way in: it fills and shows the popup, then marks the offer
 * as seen. `init` also runs from `start`, and a second run merely sets the same texts and handler
 * again.
 */
#include "home/starter_gui.h"

#include "core/helper.h"
#include "core/money_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/badge_sign.h"
#include "home/iap_v1.h"
#include "home/overlay_popup.h"
#include "home/starter_controller.h"

#include <cmath>

namespace game {
namespace {

std::string gain_text(double amount) {
    return "+" + helper::format_short_money(amount, 1);
}

} // namespace

REGISTER_COMPONENT(starter_GUI);

void starter_GUI::describe(Schema<starter_GUI>& schema) {
    popup_core::describe(schema);
    schema.field("buy_btn", &starter_GUI::buy_btn);
    schema.field("unit_hard_txt", &starter_GUI::unit_hard_txt);
    schema.field("unit_soft_txt", &starter_GUI::unit_soft_txt);
    schema.field("exp_txt", &starter_GUI::exp_txt);
    schema.field("discount_percent_txt", &starter_GUI::discount_percent_txt);
    schema.field("price_txt", &starter_GUI::price_txt);
    schema.operation("load", &starter_GUI::load);
}

void starter_GUI::load() {
    starter_GUI& popup = overlay_popup<starter_GUI>("popup/starter_GUI");
    popup.init();
    popup.show(true);

    // Stored before the refresh below, so that the badges are worked out with the offer already
    // seen.
    starter_controller::set_is_fist_time_view(true);
    // The VIP offer's dot waits for this one to be seen.
    badge_sign_manager::refresh_sign(badge_sign::TYPE::ALL);
}

void starter_GUI::init() {
    const usd_split bundle = starter_controller::amount_receive();
    unit_soft_txt->text = gain_text(bundle.soft);
    unit_hard_txt->text = gain_text(bundle.hard);
    // Experience follows `usd`, which the pack's multiplier leaves alone, unlike the coins and
    // gold above.
    exp_txt->text = gain_text(bundle.usd * money_controller::RATE_USD_EXPERIENCE);
    // 0.8 gives "80%"; rounding keeps a product just under a whole number from losing a point.
    discount_percent_txt->text = fmt::format("{}%\nOFF", std::lround(starter_controller::percent_discount * 100));
    price_txt->text = money_controller::product_5_usd_starter.localizedPriceString;
    buy_btn->on_click.set(*this, [] { IAP_v1::Instance->BuyProductID(money_controller::product_5_usd_starter); });
}

} // namespace game
