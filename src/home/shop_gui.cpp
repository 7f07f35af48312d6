/*
 * Runs the gold, coin and experience counters and fills the shop's offers. The counters are
 * numbers apart from the stored balances: callers change a balance first and then have the counter
 * step by the same amount. In a race the same component only counts, while outside one it also
 * opens the coin tab at start and ties the offer buttons to purchases and exchanges. The widgets
 * in use are reached through the shared instance, which is set on waking.
 */
#include "home/shop_gui.h"

#include "core/analytics_v3.h"
#include "core/effect_earning_controller.h"
#include "core/effect_popup_show.h"
#include "core/helper.h"
#include "core/money_controller.h"
#include "core/share_gui.h"
#include "engine/platform/text.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/home_gui.h"
#include "home/iap_v1.h"
#include "home/show_zoom_after_seconds.h"

namespace game {
namespace {

using money = money_controller;

// With the default beat of 0.05 seconds, ten steps take half a second.
constexpr int counting_steps = 10;
constexpr float seconds_before_tab_button = 0.5f;
constexpr float video_experience = money::BONUS_VIDEO * money::RATE_USD_EXPERIENCE;

void write(Ref<Text> label, std::string_view text) {
    // Layouts may leave labels out, so a missing one is skipped.
    if (label) label->text = text;
}

void write_amounts(const shop_item& item, double amount, float experience) {
    write(item.amount_txt, helper::format_short_money(amount, 1));
    write(item.exp_amount_txt, "+" + helper::format_short_money(experience, 1));
}

/// The balances are rounded whenever they are stored, and the counters are not. Left alone, the difference would grow
/// until it showed.
void drop_rounding_error(double& shown, double stored, double moved) {
    constexpr double float_precision = 1e-6;
    // The slack is one unit plus a millionth of the larger amount: for a balance of 5,000,000 it
    // is 1 + 5 = 6. A wider gap is left alone, since it may belong to another count that is still
    // under way.
    const double slack = 1 + float_precision * std::max(std::abs(stored), std::abs(moved));
    if (moved != 0 && std::abs(shown - stored) < slack) shown = stored;
}

} // namespace

REGISTER_COMPONENT(shop_GUI);

void tab_item::describe(Schema<tab_item>& schema) {
    schema.field("tab", &tab_item::tab);
    schema.field("tab_btn", &tab_item::tab_btn);
}

void shop_item::describe(Schema<shop_item>& schema) {
    schema.field("amount_txt", &shop_item::amount_txt);
    schema.field("buy_btn", &shop_item::buy_btn);
    schema.field("price_tag", &shop_item::price_tag);
    schema.field("second_amount_txt", &shop_item::second_amount_txt);
    schema.field("exp_amount_txt", &shop_item::exp_amount_txt);
}

void shop_GUI::describe(Schema<shop_GUI>& schema) {
    schema.field("is_playing", &shop_GUI::is_playing);
    schema.field("icon_gold", &shop_GUI::icon_gold);
    schema.field("icon_coin", &shop_GUI::icon_coin);
    schema.field("icon_exp", &shop_GUI::icon_exp);
    schema.field("gold_txt", &shop_GUI::gold_txt);
    schema.field("coin_txt", &shop_GUI::coin_txt);
    schema.field("exp_txt", &shop_GUI::exp_txt);
    schema.field("message_txt", &shop_GUI::message_txt);
    schema.field("time_beat", &shop_GUI::time_beat);
    schema.field("list_tabs", &shop_GUI::list_tabs);
    schema.field("tab_1_item_1", &shop_GUI::tab_1_item_1);
    schema.field("tab_1_item_2", &shop_GUI::tab_1_item_2);
    schema.field("tab_1_item_3", &shop_GUI::tab_1_item_3);
    schema.field("tab_1_item_4", &shop_GUI::tab_1_item_4);
    schema.field("tab_2_item_1", &shop_GUI::tab_2_item_1);
    schema.field("tab_2_item_2", &shop_GUI::tab_2_item_2);
    schema.field("tab_2_item_3", &shop_GUI::tab_2_item_3);
    schema.field("tab_2_item_4", &shop_GUI::tab_2_item_4);
    schema.field("tab_2_item_5", &shop_GUI::tab_2_item_5);
    schema.field("tab_2_item_6", &shop_GUI::tab_2_item_6);
    schema.operation("show_tab", &shop_GUI::show_tab);
}

void shop_GUI::awake() {
    Instance = this;
    effect_earning_controller::init_or_refresh();
}

void shop_GUI::start() {
    init_value();
    if (!is_playing) init_tab();
}

void shop_GUI::init_playing(Ref<Object> icon_coin, Ref<Text> coin_txt, Ref<Object> icon_exp, Ref<Text> exp_txt) {
    // The flag must be set before start runs, which reads it to choose between zero and the
    // balances and to decide whether there are tabs to open. The call after it needs the instance
    // that awake sets.
    share_GUI::Instance->object().add<shop_GUI>().is_playing = true;
    router_GUI(icon_coin, coin_txt, icon_exp, exp_txt);
}

void shop_GUI::router_GUI(Ref<Object> icon_coin, Ref<Text> coin_txt, Ref<Object> icon_exp, Ref<Text> exp_txt) {
    // Only the widgets change. The amounts counted so far carry over and are written to the new
    // labels at once, and the gold label stays as it was.
    shop_GUI& counters = *Instance;
    counters.icon_coin = icon_coin;
    counters.coin_txt = coin_txt;
    counters.icon_exp = icon_exp;
    counters.exp_txt = exp_txt;
    counters.refresh_money();
}

void shop_GUI::init_value() {
    // Gold starts from the balance even in a race; only coins and experience start from 0 there.
    golds = money::balance_HARD();
    coins = is_playing ? 0 : money::balance_SOFT();
    exp = is_playing ? 0 : money::EXP();
    refresh_money();
}

void shop_GUI::set_money_text(double golds_add, double coins_add, double exp_add) {
    run(set_money_with_effect(golds_add, coins_add, exp_add));
}

// Adds a tenth of each amount per step, so +50 gold shows as ten steps of 5, and negative amounts
// count down. Counts may overlap, because each adds its own share to the running totals and sets
// no target.
Routine shop_GUI::set_money_with_effect(double golds_add, double coins_add, double exp_add) {
    // The component can be destroyed during a wait, so this is tested before a member is touched
    // again.
    const Ref<shop_GUI> self = this;
    for (int step = 1; step <= counting_steps; ++step) {
        co_await seconds(time_beat);
        if (!self) co_return;
        golds += golds_add / counting_steps;
        coins += coins_add / counting_steps;
        exp += exp_add / counting_steps;
        // Only the last step is compared with the balances, which hold the full amount from the
        // beginning. A race's coins and experience start from 0 and would not match them.
        if (step == counting_steps && !is_playing) {
            drop_rounding_error(golds, money::balance_HARD(), golds_add);
            drop_rounding_error(coins, money::balance_SOFT(), coins_add);
            drop_rounding_error(exp, money::EXP(), exp_add);
        }
        refresh_money();
    }
}

// Steps the coins at once, without the counting and without settling against the balance.
void shop_GUI::set_coin_text(float mc) {
    coins += mc;
    refresh_money();
}

void shop_GUI::refresh_money() {
    // A race shows two decimals for coins and experience, the home screen one. Gold is shown whole
    // in both.
    const int decimals = is_playing ? 2 : 1;
    write(gold_txt, shown_fixed(golds, 0));
    write(coin_txt, helper::format_short_money(coins, decimals));
    write(exp_txt, helper::format_short_money(exp, decimals));
}

void shop_GUI::init_or_update_shop(bool /*status*/, std::string_view /*message*/) {
    // Neither parameter has an effect. A race's counters have no offers to fill.
    if (is_playing) return;
    if (message_txt) message_txt->object().set_active(false);
    fill_gold_tab();
    fill_coin_tab();
}

void shop_GUI::fill_gold_tab() {
    // One video pays in both currencies here: the hard part goes to the main label, the soft part
    // to the second.
    const usd_split video = money::split_hard_soft(money::BONUS_VIDEO, 1);
    write_amounts(tab_2_item_1, video.hard, video_experience);
    write(tab_2_item_1.second_amount_txt, helper::format_short_money(video.soft, 1));

    for (std::size_t index = 0;
         const shop_item* item : {&tab_2_item_2, &tab_2_item_3, &tab_2_item_4, &tab_2_item_5, &tab_2_item_6}) {
        // Offers 2 to 6 take products 0 to 4 in order, so the list needs at least five. The click
        // callback refers to the list's own element, which must stay in place for as long as the
        // button can be pressed.
        const product_v1& product = money::list_products[index++];
        set_shop_item(*item, product.amount_HARD(), product.amount_usd * money::RATE_USD_EXPERIENCE,
                      product.localizedPriceString, [&product] { IAP_v1::Instance->BuyProductID(product); });
    }
}

void shop_GUI::fill_coin_tab() {
    // On this tab the video's whole worth is shown as coins, at the current rate, instead of being
    // split.
    write_amounts(tab_1_item_1, money::RATE_usd_SOFT_currency_with_coin_gain() * money::BONUS_VIDEO, video_experience);
    offer_exchange(tab_1_item_2, money::ex_pack_1, 1);
    offer_exchange(tab_1_item_3, money::ex_pack_2, 2);
    offer_exchange(tab_1_item_4, money::ex_pack_3, 3);
}

void shop_GUI::offer_exchange(const shop_item& item, exchange_currency pack, int number) {
    // The pack is copied into the callback, since the parameter is gone by the time of a click. A
    // failed exchange leads to the gold tab, and either outcome is logged under the pack's number,
    // such as ex_2.
    set_shop_item(item, pack.soft(), 0, shown_general(pack.hard), [this, pack, number] {
        const bool is_done = pack.exchange(number);
        if (!is_done) show_tab(gold_tab);
        analytics_v3::log("shop", fmt::format("ex_{}", number), is_done ? "True" : "False");
    });
}

void shop_GUI::set_shop_item(const shop_item& item, double amount, float amount_exp, std::string_view price_tag,
                             vorn_event callback) {
    write_amounts(item, amount, amount_exp);
    write(item.price_tag, price_tag);
    // An offer without a button is still labelled, but its callback is dropped.
    if (item.buy_btn) item.buy_btn->on_click.set(*this, std::move(callback));
}

void shop_GUI::init_tab() {
    // Each callback keeps its own copy of the position. The list must therefore follow the tab
    // constants: coins at 0, gold at 1.
    for (int index = 0; const tab_item& item : list_tabs)
        item.tab_btn->on_click.set(*this, [this, tab = index++] { show_tab(tab); });
    show_tab(coin_tab);
}

void shop_GUI::show_tab(int index) {
    // Opens one tab, hides its button and shows the others' buttons. An index outside the list
    // closes every tab and shows all the buttons.
    for (int position = 0; const tab_item& item : list_tabs) {
        const bool is_open = position++ == index;
        item.tab->set_active(is_open);
        item.tab_btn->object().set_active(!is_open);
        if (is_open) {
            item.tab->add<effect_popup_show>();
        } else {
            item.tab_btn->object().add<show_zoom_after_seconds>().seconds_wait = seconds_before_tab_button;
        }
    }
    // The starter and VIP widgets belong with the coin tab only. Without a home screen there is
    // nothing more to switch.
    if (!home_GUI::Instance) return;
    home_GUI::Instance->show_starter_btn(index == coin_tab);
    home_GUI::Instance->show_vip_btn(index == coin_tab);
    home_GUI::Instance->show_badge_vip_on_shop(index == coin_tab);
}

void shop_GUI::show_unavailable_message() {
    // Closes the contents but leaves the tab buttons as they are, so a press on one that is
    // showing opens its tab again.
    for (const tab_item& item : list_tabs) item.tab->set_active(false);
}

} // namespace game
