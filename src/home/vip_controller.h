#pragma once

namespace game {

/// The VIP membership. It never expires.
struct VIP_controller {
    static constexpr float DAILY_BONUS_SOFT_GAIN_PERCENT = 5;
    static constexpr float DAILY_BONUS_HARD_GAIN_PERCENT = 2;

    static inline bool is_open_from_gift = false;

    static bool is_bought();
    static void set_is_bought(bool bought);
    /// The offer has been opened from the home screen's buttons.
    static bool is_fist_time_view();
    static void set_is_fist_time_view(bool seen);

    /// To be called when the store has completed the purchase.
    static void purchase_success();
    /// The benefit that the starter pack shares. Does nothing once the ads are gone.
    static void remove_ads();
};

} // namespace game
