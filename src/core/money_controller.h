#pragma once

#include "core/exchange_currency.h"
#include "core/product_v1.h"

#include <string_view>
#include <vector>

namespace game {

/// An amount of usd divided into whole gold and coins.
struct usd_split {
    float usd = 0;
    float usd_for_hard = 0;
    float usd_for_soft = 0;
    float hard = 0;
    double soft = 0;

    std::string to_string() const;
};

/// A row of the player level table.
struct level_usd {
    int level = 0;
    /// The factor on every amount of coins.
    double gain_percent = 1;
    /// The experience, in usd, needed to get here from the level before, and from nothing.
    float usd_request = 0;
    float usd_request_total = 0;

    std::string to_string() const;
};

/// The economy. Rewards and prices are reckoned in usd and converted to coins (soft), gold (hard) and experience.
/// The balances live in the stored settings, where one that is not a finite number reads as its default, and one below
/// nothing as nothing.
///
/// Amounts of usd are compared for exact equality and prices depend on their rounding: keep the floats floats.
struct money_controller {
    static constexpr float RATE_USD_SOFT_CURRENCY = 100000;
    static constexpr float RATE_USD_HARD_CURRENCY = 12.5f;
    static constexpr float RATE_USD_EXPERIENCE = 24000;
    static constexpr double RATE_HARD_SOFT_CURRENCY() { return RATE_USD_SOFT_CURRENCY / RATE_USD_HARD_CURRENCY; }
    static constexpr float PRICE_USD_1_HARD_CURRENCY() { return 1 / RATE_USD_HARD_CURRENCY; }
    static constexpr float PRICE_USD_1_EXP() { return 1 / RATE_USD_EXPERIENCE; }

    static constexpr float BONUS_NEW_USER = 0.9f;
    static constexpr float BONUS_VIDEO = 0.1f;
    static constexpr float WIN_BONUS_USD = 0.015f;
    static constexpr float FAILED_BONUS_USD = 0.005f;
    static constexpr float AMOUNT_BONUS_FLY = 0.0004f;
    static constexpr float AMOUNT_BONUS_FLY_LONG = 0.002f;
    static constexpr float USD_PER_COIN = 0.00005f;
    static constexpr float LEVEL_COLLECT_USD = 0.04f;
    static constexpr float NO2_PRICE = 0.01f;
    static constexpr float MAP_UNLOCK_NOW_PRICE = 1;
    static constexpr float UPGRADE_PRICE = 0.1f;
    static int AMOUNT_COINS_PER_MAP();
    static int MAP_UNLOCK_NOW_PRICE_HARD();

    static constexpr float DAILY_REWARD_PRICE_DAY_1 = 1 / RATE_USD_HARD_CURRENCY;
    static constexpr float DAILY_REWARD_PRICE_DAY_2 = DAILY_REWARD_PRICE_DAY_1 * 1.1f;
    static constexpr float DAILY_REWARD_PRICE_DAY_3 = DAILY_REWARD_PRICE_DAY_1 * 1.2f;
    static constexpr float DAILY_REWARD_PRICE_DAY_4_PLUS = DAILY_REWARD_PRICE_DAY_1 * 1.3f;

    static constexpr const char* SOFT_CURRENCY = "SOFT_CURRENCY_1144";
    static constexpr const char* HARD_CURRENCY = "HARD_CURRENCY_1155";
    static constexpr const char* TAG_USD_SPEND = "TAG_USD_SPEND_11234";

    static inline const product_v1 product_2_usd{"2usd.new", 2, "...", 0};
    static inline const product_v1 product_5_usd{"5usd.new", 5, "", 0.12f};
    static inline const product_v1 product_10_usd{"10usd.new", 10, "", 0.16f};
    static inline const product_v1 product_20_usd{"20usd.new", 20, "", 0.2f};
    static inline const product_v1 product_50_usd{"50usd.new", 50, "", 0.2f};
    static inline const product_v1 product_5_usd_starter{"5usd_starter", 5, "...", 0};
    static inline const product_v1 product_5_usd_vip{"5usd_vip", 5, "...", 0};
    static constexpr exchange_currency ex_pack_1{2, 0};
    static constexpr exchange_currency ex_pack_2{10, 0.05f};
    static constexpr exchange_currency ex_pack_3{50, 0.1f};
    /// The five gold products by price, then the VIP and the starter pack.
    static const std::vector<product_v1> list_products;
    static std::vector<product_v1> init_list_products();

    /// Coins. They are stored whole, with 15 significant digits.
    static double balance_SOFT();
    static void set_balance_SOFT(double coins);
    /// Gold.
    static float balance_HARD();
    static void set_balance_HARD(float gold);
    /// The experience in usd, and in points.
    static float usd_spend();
    static void set_usd_spend(float usd);
    static float EXP() { return usd_spend() * RATE_USD_EXPERIENCE; }
    static bool is_remove_ads();
    static void set_is_remove_ads(bool removed);

    /// The coins that one usd pays at the player's level.
    static double RATE_usd_SOFT_currency_with_coin_gain();
    /// The fraction `percent_hard` becomes whole gold, and all that is left coins. Changes no balance.
    static usd_split split_hard_soft(float amount_usd, float percent_hard);
    /// Adds experience.
    static void save_exp(float new_usd_spend);
    /// Pays the gold and coins of `bundle`, with the experience of its worth, and shows them received under `title`.
    static void receive_bundle(std::string_view title, const usd_split& bundle, int gold_picture, int coin_picture);
    /// Takes over the coins that an earlier version of the game stored.
    static void convert_old_coin();
    /// To be called when the store has completed the purchase of a gold product.
    static void purchase_success(const product_v1& product_data);

    static constexpr int AMOUNT_LEVEL = 50;
    /// By level.
    static const std::vector<level_usd> list_levels_data;
    static const level_usd& level_CURRENT();
    /// At the top level, that level again.
    static const level_usd& level_next();
    static float current_level_reach_usd();
    /// At the top level these go on, below 0 and above 1.
    static float current_level_remain_usd();
    static float current_level_percent();

    /// The gain of the level that the level popup showed last.
    static double last_view_gain_percent();
    static void set_last_view_gain_percent(double gain);
    static bool is_view_level_up() { return last_view_gain_percent() == level_CURRENT().gain_percent; }
    /// The level up to which the gold for levelling up has been collected.
    static int last_level_bonus();
    static void set_last_level_bonus(int level);
    /// The gold owed for the levels since.
    static int amount_bonus_level_up();
};

} // namespace game
