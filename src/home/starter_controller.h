#pragma once

namespace game {

struct usd_split;

/// The starter pack: gold, coins, the monster truck and no more ads. It can be bought once.
struct starter_controller {
    static constexpr float percent_discount = 0.8f;
    static constexpr int monster_car_index_real = 6;

    /// The bundle at the present player level.
    static usd_split amount_receive();

    static bool is_bought();
    static void set_is_bought(bool bought);
    /// The offer has been opened.
    static bool is_fist_time_view();
    static void set_is_fist_time_view(bool seen);
    static bool is_monster_car_lock();

    /// To be called when the store has completed the purchase.
    static void purchase_success();
};

} // namespace game
