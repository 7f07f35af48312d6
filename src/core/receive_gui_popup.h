#pragma once

#include "core/money_controller.h"
#include "core/popup_core.h"

#include <optional>

namespace game {

class shop_GUI;

/// Announces a reward that its caller has credited already. However the popup is closed or replaced, the reward flies
/// to the counters exactly once.
class receive_GUI_popup final : public popup_core {
public:
    /// As an index: no picture.
    static constexpr int no_picture = -1;

    Ref<Object> close_btn;
    Ref<Object> ok_btn;
    /// The parent of each is its row.
    Ref<Text> gold_amount_txt;
    Ref<Text> coin_amount_txt;
    Ref<Text> exp_amount_txt;
    Ref<Text> message_txt;
    Ref<Object> exp_icon;
    std::vector<Ref<Object>> list_gold_img;
    std::vector<Ref<Object>> list_coin_shop_img;

    static void describe(Schema<receive_GUI_popup>& schema);

    /// The amounts are shown and flown as given. `amount_usd` sizes the flights, or `us` those of gold and coins
    /// together.
    static void load(std::string_view message, float gold_amount, int gold_index, double coin_amount,
                     int coin_shop_index, float exp_amount, float amount_usd, std::optional<usd_split> us,
                     bool is_close_outside);
    void set_data(std::string_view message, float gold_amount, int gold_index, double coin_amount, int coin_shop_index,
                  float exp_amount, float amount_usd, std::optional<usd_split> us, bool is_close_outside);
    void set_preview(int gold_index, int coin_index);
    void set_sound(int gold_index, int coin_index);

    void effect_and_close();
    void get_things() { effect_and_close(); }
    /// `effect_and_close`, if the reward was loaded with `is_close_outside`.
    void tap_outside();
    Routine close_delay(float delay);

private:
    struct Reward {
        float gold_amount = 0;
        double coin_amount = 0;
        float exp_amount = 0;
        float amount_usd = 0;
        std::optional<usd_split> us;
        bool is_close_outside = true;
    };

    void start() override;
    void on_disable() override;

    /// Returns the delay of the last wave of sprites.
    float fly_to_counters();
    void show_buttons(bool shown);

    Reward reward_;
    /// The counters that have yet to get the reward. Newer ones started from the balances, which hold it already.
    Ref<shop_GUI> owed_counters_;
    Ref<Object> preview_gold_obj;
    Ref<Object> preview_coin_obj;
};

} // namespace game
