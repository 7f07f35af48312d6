/*
 * Runs the home screen's offers, pays out the daily gift and sells nitro for coins. start hides
 * the gift and starter buttons, and they stay hidden until active_gift_btn and show_starter_btn
 * bring them out. The gift's payment changes the balance and the experience first and then calls
 * refresh, which redraws the level label, the badges and the vehicle and map cards together. The
 * purchase handlers close the offer's popup and take its buttons off the screen.
 */
#include "home/home_gui.h"

#include "core/analytics_v3.h"
#include "core/game_controller.h"
#include "core/helper.h"
#include "core/loading_gui_v1.h"
#include "core/money_controller.h"
#include "core/receive_gui_popup.h"
#include "core/stored_keys.h"
#include "engine/platform/text.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/badge_sign.h"
#include "home/coin_purchase.h"
#include "home/daily_reward_v2.h"
#include "home/garage_selector_gui.h"
#include "home/gift_gui.h"
#include "home/home_manager.h"
#include "home/map_data.h"
#include "home/social_share_gui.h"
#include "home/starter_controller.h"
#include "home/starter_gui.h"
#include "home/tab_manager.h"
#include "home/vip_controller.h"
#include "home/vip_gui.h"
#include "localization/string_localized.h"

namespace game {
namespace {

// The offer is marked as viewed before the badges are refreshed, so that the refresh can take the
// mark into account.
void offer_vip(std::string_view source, badge_sign::TYPE affected_badges) {
    vip_GUI::load(false);
    analytics_v3::log("VIP", "shop", source);
    VIP_controller::set_is_fist_time_view(true);
    badge_sign_manager::refresh_sign(affected_badges);
}

// For a member the title ends with the VIP gain. This is text only: the payment is multiplied by
// the VIP_rate that the caller passes.
std::string gift_title(std::string_view day_str, bool is_gold) {
    std::string title = fmt::format("{}: {}", string_localized::today_s_gift(), day_str);
    if (!VIP_controller::is_bought()) return title;
    const float gain =
        is_gold ? VIP_controller::DAILY_BONUS_HARD_GAIN_PERCENT : VIP_controller::DAILY_BONUS_SOFT_GAIN_PERCENT;
    return fmt::format("{} (VIP x{})", title, shown_general(gain));
}

} // namespace

REGISTER_COMPONENT(home_GUI);

void home_GUI::describe(Schema<home_GUI>& schema) {
    schema.field("gift_btn", &home_GUI::gift_btn);
    schema.field("vip_btn", &home_GUI::vip_btn);
    schema.field("vip_badge_on_shop", &home_GUI::vip_badge_on_shop);
    schema.field("vip_btn_show", &home_GUI::vip_btn_show);
    schema.field("starter_btn", &home_GUI::starter_btn);
    schema.field("NO2_container", &home_GUI::NO2_container);
    schema.field("NO2_amount_txt", &home_GUI::NO2_amount_txt);
    schema.field("NO2_price_txt", &home_GUI::NO2_price_txt);
    schema.field("NO2_gold_icon", &home_GUI::NO2_gold_icon);
    schema.field("level_txt", &home_GUI::level_txt);
    schema.operation("buy_NO2", &home_GUI::buy_NO2);
    schema.operation("show_popup_starter", &home_GUI::show_popup_starter);
}

void home_GUI::awake() {
    Instance = this;
    // The first map and the first vehicle are stored as owned whenever this screen wakes, so that
    // a new player has one of each.
    settings::set_int(stored_keys::indexed(stored_keys::level_prefix, 0), 1);
    settings::set_int(stored_keys::indexed(stored_keys::car_prefix, 0), 1);
    if (loading_GUI_v1::Instance) loading_GUI_v1::Instance->close();
}

void home_GUI::start() {
    // Hides the gift button, so it has to run before the server time check: in the other order it
    // would hide a button that the check had just brought out.
    init_gift();
    game_controller::gift_check_server_time(this);
    init_vip_pack();
    init_starter_pack();
    refresh();
    game_controller::NO2_refill_for_VIP();
}

void home_GUI::refresh() {
    level_txt->text = fmt::format("LEVEL {}", money_controller::level_CURRENT().level);
    badge_sign_manager::refresh_sign(badge_sign::TYPE::ALL);
    // The garage list sets its instance when it wakes, so there is none to redraw before the
    // garage has first opened.
    if (garage_selector_GUI::Instance) garage_selector_GUI::Instance->LoadItemInfor();
    if (map_data::Instance) map_data::Instance->LoadItemInfor();
}

void home_GUI::init_gift() {
    // The button goes away once it has been used, and active_gift_btn is what shows it again.
    gift_btn->get<Button>()->on_click.set(*this, [this] {
        show_popup_gift();
        gift_btn->set_active(false);
    });
    gift_btn->set_active(false);
}

void home_GUI::active_gift_btn() {
    gift_btn->set_active(true);
    badge_sign_manager::refresh_sign(badge_sign::TYPE::GIFT);
}

void home_GUI::show_popup_gift() {
    game_controller::Instance->close_all_GUI();
    HomeManager::arrive(tab_manager::Instance->item_shop, ui_helper::PLACE::MAP);
    daily_reward_v2::load();
    analytics_v3::log("gift");
}

void home_GUI::daily_bonus_user(float usd_bonus, std::string_view day_str, bool is_hard_currency, int day,
                                float VIP_rate) {
    // Both are taken first: redrawing the popup replaces the cell's callback, which may own `day_str`.
    const std::string title = gift_title(day_str, is_hard_currency);
    // Enabling gift_GUI clears the double, so after a reopening the factor would read 1. With a
    // VIP_rate of 2 and a watched video the rate is 2 * 2 = 4.
    const float rate = VIP_rate * static_cast<float>(gift_GUI::reward_factor());
    // Saved before the popup is loaded, so that the new drawing can show this gift as claimed.
    daily_reward_v2::save_reward();
    daily_reward_v2::load();

    constexpr int no_picture = receive_GUI_popup::no_picture;
    const float experience = usd_bonus * money_controller::RATE_USD_EXPERIENCE;
    if (is_hard_currency) {
        // The dollar value is divided by the price of one gold and then multiplied: 2 dollars at
        // 0.5 per gold make 4 gold, or 8 at a rate of 2.
        const float gold = usd_bonus / money_controller::PRICE_USD_1_HARD_CURRENCY() * rate;
        money_controller::set_balance_HARD(money_controller::balance_HARD() + gold);
        // Exactly 1 gold has a picture of its own, number 0, and any other amount takes number 1.
        receive_GUI_popup::load(title, gold, gold == 1 ? 0 : 1, 0, no_picture, experience, usd_bonus, {}, false);
    } else {
        const double coins = usd_bonus * money_controller::RATE_usd_SOFT_currency_with_coin_gain() * rate;
        money_controller::set_balance_SOFT(money_controller::balance_SOFT() + coins);
        receive_GUI_popup::load(title, 0, no_picture, coins, day == 2 ? 1 : 2, experience, usd_bonus, {}, false);
    }
    // Takes the plain dollar value, without the rate, and runs before refresh, which reads the
    // current level for the label.
    money_controller::save_exp(usd_bonus);
    refresh();
}

// Runs at the start and again after a VIP purchase, when it swaps the two offer buttons for the
// mark on the shop.
void home_GUI::init_vip_pack() {
    const bool is_member = VIP_controller::is_bought();
    vip_btn->set_active(!is_member);
    vip_btn_show->set_active(!is_member);
    vip_badge_on_shop->set_active(is_member);
    vip_btn->get<Button>()->on_click.set(*this, [] { offer_vip("icon", badge_sign::TYPE::VIP); });
    vip_btn_show->get<Button>()->on_click.set(*this, [] { offer_vip("button", badge_sign::TYPE::ALL); });
}

void home_GUI::show_vip_btn(bool status) {
    vip_btn->set_active(status && !VIP_controller::is_bought());
}

// Does nothing for a player without VIP, whose mark init_vip_pack has already hidden.
void home_GUI::show_badge_vip_on_shop(bool status) {
    if (VIP_controller::is_bought()) vip_badge_on_shop->set_active(status);
}

void home_GUI::VIP_GUI_purchase_success() {
    if (vip_GUI::Instance) vip_GUI::Instance->close();
    // A player who reached the offer from the gift is taken back to the gift.
    if (VIP_controller::is_open_from_gift) daily_reward_v2::load();
    init_vip_pack();
}

void home_GUI::show_starter_btn(bool status) {
    starter_btn->set_active(status && !starter_controller::is_bought());
}

void home_GUI::show_popup_starter() {
    starter_GUI::load();
    badge_sign_manager::refresh_sign(badge_sign::TYPE::ALL);
}

void home_GUI::starter_GUI_purchase_success() {
    if (starter_GUI::Instance) starter_GUI::Instance->close();
    HomeManager::Instance()->OpenVehiclePanel();
    garage_selector_GUI::of_home().LoadItemInfor();
    social_share_GUI::load(false, false);
    // Has to follow OpenVehiclePanel, which asks for this button to be shown.
    starter_btn->set_active(false);
    refresh();
}

double home_GUI::NO2_get_price_SOFT() {
    // The dollar price is turned into coins at the base rate, without the coin gain that gifts
    // get, and then scaled by the current increase. At 1000 coins a dollar, a price of 0.1 and an
    // increase of 1.5 give 150 coins.
    constexpr float base_price = money_controller::RATE_USD_SOFT_CURRENCY * money_controller::NO2_PRICE;
    return base_price * game_controller::NO2_RATE_INCREASE_PRICE();
}

void home_GUI::buy_NO2() {
    const bool is_full = game_controller::NO2_is_MAX();
    analytics_v3::log("garage", "buy_NO2", is_full ? "MAX" : "");
    // The limit is tested before the payment, so a player with full nitro is not charged. When the
    // payment is refused, the amount stays as it is.
    if (is_full || !pay_coins(NO2_get_price_SOFT())) return;
    game_controller::set_NO2_amount(game_controller::NO2_amount() + 1);
    // Redraws the widget from the new amount, which may just have reached the maximum and turned
    // the price into MAX.
    show_NO2(true);
    badge_sign_manager::refresh_sign(badge_sign::TYPE::NO2);
}

// The texts are brought up to date even when the widget is being hidden. At the maximum MAX stands
// in for the price and the coin icon goes, in step with buy_NO2, which then sells nothing.
void home_GUI::show_NO2(bool status) {
    const bool is_full = game_controller::NO2_is_MAX();
    NO2_container->set_active(status);
    NO2_amount_txt->text = fmt::format("x{}", game_controller::NO2_amount());
    NO2_price_txt->text = is_full ? "MAX" : helper::format_short_money(NO2_get_price_SOFT());
    NO2_gold_icon->set_active(!is_full);
}

} // namespace game
