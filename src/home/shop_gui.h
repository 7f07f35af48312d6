#pragma once

#include "core/exchange_currency.h"
#include "core/game.h"

namespace game {

struct tab_item {
    Ref<Object> tab;
    /// Shown while another tab is open.
    Ref<Button> tab_btn;

    static void describe(Schema<tab_item>& schema);
};

/// The widgets of one offer. A label may be none.
struct shop_item {
    Ref<Text> amount_txt;
    Ref<Button> buy_btn;
    Ref<Text> price_tag;
    Ref<Text> second_amount_txt;
    Ref<Text> exp_amount_txt;

    static void describe(Schema<shop_item>& schema);
};

/// The gold, coin and experience counters and, on the home screen, the shop. The counters show amounts of their own,
/// which rewards and payments step after changing the balances.
class shop_GUI final : public Component {
public:
    static constexpr int coin_tab = 0;
    static constexpr int gold_tab = 1;

    /// The counters in use: the last ones made.
    static inline Ref<shop_GUI> Instance;

    /// These are a race's counters, which start from 0 and have no shop.
    bool is_playing = false;
    /// Where rewards fly to.
    Ref<Object> icon_gold, icon_coin, icon_exp;
    /// Each may be none.
    Ref<Text> gold_txt, coin_txt, exp_txt;
    Ref<Text> message_txt;
    double coins = 0;
    double golds = 0;
    double exp = 0;
    float time_beat = 0.05f;
    std::vector<tab_item> list_tabs;
    /// The coin tab: the video offer, then the exchange packs.
    shop_item tab_1_item_1, tab_1_item_2, tab_1_item_3, tab_1_item_4;
    /// The gold tab: the video offer, then the gold products.
    shop_item tab_2_item_1, tab_2_item_2, tab_2_item_3, tab_2_item_4, tab_2_item_5, tab_2_item_6;

    static void describe(Schema<shop_GUI>& schema);

    /// Adds a race's counters to the overlay root.
    static void init_playing(Ref<Object> icon_coin, Ref<Text> coin_txt, Ref<Object> icon_exp, Ref<Text> exp_txt);
    /// Moves the coin and experience counters in use to other widgets.
    static void router_GUI(Ref<Object> icon_coin, Ref<Text> coin_txt, Ref<Object> icon_exp, Ref<Text> exp_txt);

    /// Counts up or down by these amounts in half a second. Changes no balance.
    void set_money_text(double golds_add, double coins_add, double exp_add);
    /// The counting itself. Run it on something that stays active, as `set_money_text` does.
    Routine set_money_with_effect(double golds_add, double coins_add, double exp_add);
    void set_coin_text(float mc);
    void refresh_money();
    void init_value();

    /// Fills the offers in for the player's level.
    void init_or_update_shop(bool status = false, std::string_view message = "");
    void set_shop_item(const shop_item& item, double amount, float amount_exp, std::string_view price_tag,
                       vorn_event callback);
    void init_tab();
    void show_tab(int index);
    void show_unavailable_message();

private:
    void awake() override;
    void start() override;

    void fill_coin_tab();
    void fill_gold_tab();
    void offer_exchange(const shop_item& item, exchange_currency pack, int number);
};

} // namespace game
