#pragma once

#include "core/game.h"

namespace game {

/// The root of the home screen: its offer buttons, the level label, the nitro widget and the daily gift's payment.
class home_GUI final : public Component {
public:
    /// None outside the home scene.
    static inline Ref<home_GUI> Instance;

    Ref<Object> gift_btn;
    Ref<Object> vip_btn;
    Ref<Object> vip_badge_on_shop;
    Ref<Object> vip_btn_show;
    Ref<Object> starter_btn;
    Ref<Object> NO2_container;
    Ref<Text> NO2_amount_txt;
    Ref<Text> NO2_price_txt;
    Ref<Object> NO2_gold_icon;
    Ref<Text> level_txt;

    static void describe(Schema<home_GUI>& schema);

    /// Redraws what depends on the level and the balances.
    void refresh();

    void active_gift_btn();
    void show_popup_gift();
    /// Credits and announces one day's gift. `VIP_rate` and the gift's double multiply the gold or coins, and never
    /// the experience.
    void daily_bonus_user(float usd_bonus, std::string_view day_str, bool is_hard_currency, int day, float VIP_rate);

    /// An offer's button stays hidden once it has been bought, and the VIP mark until then.
    void show_vip_btn(bool status);
    void show_badge_vip_on_shop(bool status);
    void show_starter_btn(bool status);
    void show_popup_starter();
    void VIP_GUI_purchase_success();
    void starter_GUI_purchase_success();

    /// The coins that one more nitro costs.
    static double NO2_get_price_SOFT();
    void buy_NO2();
    void show_NO2(bool status);

    void share_test() {}

private:
    void awake() override;
    void start() override;

    void init_gift();
    void init_vip_pack();
    void init_starter_pack() { starter_btn->set_active(false); }
};

} // namespace game
