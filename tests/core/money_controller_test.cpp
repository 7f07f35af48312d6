/*
 * Checks the arithmetic of the economy and the way its balances are stored and read back. Level
 * and experience both follow from one stored number, the dollars spent, so most tests set that
 * number first and then read prices, gains or bonuses through static calls. Many floats are
 * compared exactly, which means that a change in the order or the width of a calculation makes a
 * test fail even where the result looks the same when rounded.
 */
#include "core/money_controller.h"

#include "core/game_controller.h"
#include "home/vip_controller.h"
#include "support/engine_test.h"

#include <array>
#include <limits>

namespace game {
namespace {

using money = money_controller;
using EconomyTest = EngineTest;

// Puts the player exactly on the threshold of `level`, for example 1.8 dollars for level 3, so the
// tests using it also rely on a threshold counting as reached. A level outside 0 to 49 makes at()
// throw.
void reach_level(int level) {
    money::set_usd_spend(money::list_levels_data.at(static_cast<std::size_t>(level)).usd_request_total);
}

TEST_F(EconomyTest, ANewPlayerHasNothingAndTheUnitsAreSinglePrecision) {
    EXPECT_EQ(money::balance_SOFT(), 0);
    EXPECT_EQ(money::balance_HARD(), 0);
    EXPECT_EQ(money::EXP(), 0);
    EXPECT_FALSE(money::is_remove_ads());

    EXPECT_EQ(money::RATE_HARD_SOFT_CURRENCY(), 8000);
    EXPECT_EQ(money::PRICE_USD_1_HARD_CURRENCY(), 0.08f);
    EXPECT_EQ(money::PRICE_USD_1_EXP(), 4.1666666e-5f);
    // Widening the float to double shows the value it really holds, as 0.9 has no exact
    // single-precision form.
    EXPECT_EQ(double{money::BONUS_NEW_USER}, 0.89999997615814209);
    EXPECT_EQ(money::AMOUNT_COINS_PER_MAP(), 800);
    EXPECT_EQ(money::MAP_UNLOCK_NOW_PRICE_HARD(), 12);
    EXPECT_THAT((std::array{money::DAILY_REWARD_PRICE_DAY_1, money::DAILY_REWARD_PRICE_DAY_2,
                            money::DAILY_REWARD_PRICE_DAY_3, money::DAILY_REWARD_PRICE_DAY_4_PLUS}),
                testing::ElementsAre(0.0799999982f, 0.0879999995f, 0.0960000008f, 0.103999995f));
    // A dollar is worth 24000 points: 0.5 / 4.1666666e-5 = 12000.
    money::set_usd_spend(0.5f);
    EXPECT_EQ(money::EXP(), 12000);
}

TEST_F(EconomyTest, SplitsAreExactInSinglePrecision) {
    // Columns: dollars, share meant for gold, whole gold, dollars that this gold costs, dollars
    // left for coins. Gold is rounded down, and what it does not use goes to coins: 0.9 * 0.9 =
    // 0.81 buys 10 gold at 0.08, which leaves 0.1. With 0.07 not even one gold is affordable, so
    // all of it becomes coins.
    const std::tuple<float, float, float, float, float> cases[] = {
        {0.1f, 1, 1, 0.08f, 0.020000003f},
        {0.9f, 0.9f, 10, 0.79999995f, 0.100000024f},
        {5, 0.16f, 10, 0.79999995f, 4.1999998f},
        {0.07f, 1, 0, 0, 0.07f},
        {0.16f, 1, 2, 0.16f, 0},
    };
    // At level 3 the gain is 2000. A dollar is 12.5 gold or 12.5 * 8000 = 100000 coins, and times
    // 2000 that makes the 2e8 used below.
    reach_level(3);
    for (const auto& [usd, percent, gold, usd_for_gold, usd_for_coins] : cases) {
        const usd_split split = money::split_hard_soft(usd, percent);
        SCOPED_TRACE(split.to_string());
        EXPECT_EQ(split.hard, gold);
        EXPECT_EQ(split.usd_for_hard, usd_for_gold);
        EXPECT_EQ(split.usd_for_soft, usd_for_coins);
        EXPECT_EQ(split.soft, double{usd_for_coins} * 2e8);
    }
}

TEST_F(EconomyTest, CoinsAreStoredWholeWithFifteenDigits) {
    money::set_balance_SOFT(1234.6);
    EXPECT_EQ(settings::get_string(money::SOFT_CURRENCY), "1235");
    // 2 to the power of 70 is 1180591620717411303424. Past the fifteenth digit the text holds
    // zeros, so the balance read back differs slightly from the one set.
    money::set_balance_SOFT(0x1p70);
    EXPECT_EQ(settings::get_string(money::SOFT_CURRENCY), "1180591620717410000000");
    EXPECT_EQ(money::balance_SOFT(), 1.18059162071741e21);
}

TEST_F(EconomyTest, CoinsOfAnEarlierVersionAreTakenOverOnce) {
    settings::set_int("Coins", 350);
    EXPECT_EQ(money::balance_SOFT(), 350);
    // If the old key still counted after the first read, the 350 would come back here.
    money::set_balance_SOFT(10);
    EXPECT_EQ(money::balance_SOFT(), 10);
    // A count below nothing is damage, not a debt.
    settings::set_int("Coins", -1000000);
    // The old count replaces the 10 set above, and being negative it reads as 0. The key is erased
    // even though its value was refused.
    EXPECT_EQ(money::balance_SOFT(), 0);
    EXPECT_FALSE(settings::has("Coins"));
}

TEST_F(EconomyTest, DamagedAmountsReadAsTheirDefaults) {
    // The last text is a well-formed number, but too large for a double.
    for (const char* text : {"", "lots", "nan", "inf", "1e999"}) {
        settings::set_string(money::SOFT_CURRENCY, text);
        settings::set_string("last_view_gain_percent_179", text);
        EXPECT_EQ(money::balance_SOFT(), 0) << text;
        EXPECT_EQ(money::last_view_gain_percent(), 1) << text;
    }
    for (const float number : {std::nanf(""), std::numeric_limits<float>::infinity()}) {
        settings::set_float(money::HARD_CURRENCY, number);
        settings::set_float(money::TAG_USD_SPEND, number);
        EXPECT_EQ(money::balance_HARD(), 0);
        EXPECT_EQ(money::EXP(), 0);
    }
    // No purchase leaves a balance below nothing.
    settings::set_string(money::SOFT_CURRENCY, "-500");
    settings::set_float(money::HARD_CURRENCY, -7);
    EXPECT_EQ(money::balance_SOFT(), 0);
    EXPECT_EQ(money::balance_HARD(), 0);
    // Earning starts from 0 and does not first pay off the stored -500.
    money::set_balance_SOFT(money::balance_SOFT() + 20);
    EXPECT_EQ(money::balance_SOFT(), 20);
}

TEST_F(EconomyTest, TheLevelTableGrowsTenfoldPerLevel) {
    // level, usd to get there from the level before, and from nothing, points to reach it, gain
    const std::tuple<int, float, float, float, double> rows[] = {
        {0, 0, 0, 0, 1},
        {1, 0.5f, 0.5f, 12000, 10},
        {2, 0.6f, 1.1f, 26400, 100},
        {3, 0.7f, 1.8f, 43200, 2000},
        {10, 1.4000001f, 9.5f, 228000, 1e10},
        {12, 1.6f, 12.6f, 302400, 2e12},
        {48, 5.2000003f, 136.8f, 3283200, 2e48},
        {49, 5.3f, 142.1f, 3410400.25f, 1e49},
    };
    // A step costs 0.1 dollars more than the one before, and the totals add up: 0.5 + 0.6 + 0.7 =
    // 1.8 for level 3. The rows for levels 3, 12 and 48 carry twice their power of ten as gain.
    for (const auto& [level, request, total, points, gain] : rows) {
        const level_usd& row = money::list_levels_data.at(static_cast<std::size_t>(level));
        SCOPED_TRACE(row.to_string());
        EXPECT_EQ(row.level, level);
        EXPECT_EQ(row.usd_request, request);
        EXPECT_EQ(row.usd_request_total, total);
        // The float nearest to 142.1 lies slightly above it. Times 24000, it rounds to 3410400.25,
        // as floats of that size are a quarter apart.
        EXPECT_EQ(row.usd_request_total * money::RATE_USD_EXPERIENCE, points);
        EXPECT_EQ(row.gain_percent, gain);
    }
    EXPECT_EQ(money::list_levels_data.size(), 50U);
}

TEST_F(EconomyTest, TheLevelFollowsTheExperience) {
    // Columns: dollars spent, level, next level, gain. The level is the highest one whose total
    // has been reached, so 1 dollar is past 0.5 but short of 1.1 and gives level 1. Negative
    // spending counts as level 0, and from the last row on the next level is 49 as well.
    const std::tuple<float, int, int, double> cases[] = {
        {-3, 0, 1, 1},        {0, 0, 1, 1},           {0.5f, 1, 2, 10},    {1, 1, 2, 10},
        {1.81f, 3, 4, 2000},  {12.61f, 12, 13, 2e12}, {137, 48, 49, 2e48}, {142.10001f, 49, 49, 1e49},
        {1e9f, 49, 49, 1e49},
    };
    for (const auto& [usd, level, next, gain] : cases) {
        SCOPED_TRACE(usd);
        money::set_usd_spend(usd);
        EXPECT_EQ(money::level_CURRENT().level, level);
        EXPECT_EQ(money::level_next().level, next);
        EXPECT_EQ(money::level_CURRENT().gain_percent, gain);
    }
    EXPECT_EQ(money::list_levels_data.back().usd_request_total, 142.10001f);
    money::set_usd_spend(1);
    // The next threshold is 1.1, so 0.1 remains. Progress is the part of the current step already
    // paid, as a fraction: (1 - 0.5) / 0.6 = 0.8333.
    EXPECT_EQ(money::current_level_remain_usd(), 0.100000024f);
    EXPECT_NEAR(money::current_level_percent(), 0.83333, 1e-5);
}

TEST_F(EconomyTest, EveryLevelUpCanBeMarkedAsSeen) {
    // True means that the gain last seen equals the current one. A new player starts that way,
    // since the default of 1 is also the gain of level 0.
    EXPECT_TRUE(money::is_view_level_up());
    for (int level = 1; level < money::AMOUNT_LEVEL; ++level) {
        reach_level(level);
        EXPECT_FALSE(money::is_view_level_up()) << level;
        // The gain goes through stored text, so even 1e49 must read back equal, or the level-up
        // would stay unseen.
        money::set_last_view_gain_percent(money::level_CURRENT().gain_percent);
        EXPECT_TRUE(money::is_view_level_up()) << level;
    }
}

TEST_F(EconomyTest, GoldIsOwedForEachUncollectedLevel) {
    // Columns: last level collected, level reached, gold owed. A level owes 1 gold plus 1 for each
    // full ten in its number: levels 1 to 9 give 9 and level 10 gives 2, together 11. Nothing is
    // owed at or below the collected level, and a negative stored level counts as 0.
    const std::tuple<int, int, int> cases[] = {{0, 1, 1}, {0, 10, 11}, {10, 20, 21},       {0, 49, 149},
                                               {5, 5, 0}, {9, 2, 0},   {-2000000000, 1, 1}};
    for (const auto& [collected, level, gold] : cases) {
        money::set_last_level_bonus(collected);
        reach_level(level);
        EXPECT_EQ(money::amount_bonus_level_up(), gold) << collected << " to " << level;
    }
}

TEST_F(EconomyTest, ProductsAndPacksGrantTheirBonuses) {
    std::vector<float> gold;
    gold.reserve(std::size(money::list_products));
    for (const product_v1& product : money::list_products) gold.push_back(product.amount_HARD());
    EXPECT_THAT(gold, testing::ElementsAre(25, 70, 145, 300, 750, 62.5, 62.5));

    // A product that points to another one grants that product's gold, not the gold for its own
    // price. The discount compares both prices: (5 - 3) / 5 = 40 percent.
    const product_v1 sale{"sale", 3, "", 0, &money::product_5_usd};
    EXPECT_EQ(sale.amount_HARD(), 70);
    EXPECT_EQ(sale.discount_percent(), 40);

    // The level factor is the gain plus one, and the bonus is a single-precision sum.
    const std::tuple<int, double, double, double> levels[] = {
        {0, 32000, 167999.99, 880000.02},
        {1, 176000, 923999.96, 4840000.1},
    };
    // The first pack rests on 16000 coins: times 1 + 1 at level 0 that is 32000, times 10 + 1 at
    // level 1 it is 176000, and times 2000 + 1 at level 3 it is 32016000.
    for (const auto& [level, first, second, third] : levels) {
        reach_level(level);
        EXPECT_EQ(money::ex_pack_1.soft(), first) << level;
        EXPECT_NEAR(money::ex_pack_2.soft(), second, 0.005) << level;
        EXPECT_NEAR(money::ex_pack_3.soft(), third, 0.05) << level;
    }
    reach_level(3);
    EXPECT_EQ(money::ex_pack_1.soft(), 32016000);
}

TEST_F(EconomyTest, TheNitroStockFollowsTheLevel) {
    EXPECT_EQ(game_controller::NO2_amount(), 3);
    game_controller::set_NO2_amount(2);
    // Columns: level, most that can be held, whether to buy, all with 2 in stock. Being one short
    // of the limit is not yet a need: a limit of 3 gives false, a limit of 4 gives true.
    const std::tuple<int, int, bool> levels[] = {{0, 2, false}, {1, 3, false}, {2, 4, true}, {9, 10, true}};
    for (const auto& [level, most, needs_more] : levels) {
        reach_level(level);
        EXPECT_EQ(game_controller::NO2_MAX_AMOUNT(), most);
        EXPECT_EQ(game_controller::NO2_is_need_buy(), needs_more);
    }
    // The stock picks the gain of the level with the same number, held within the table: -1 gives
    // that of level 0, and 500 that of level 49.
    for (const auto& [stock, factor] : {std::pair{-1, 1.0}, {3, 2000}, {500, 1e49}}) {
        game_controller::set_NO2_amount(stock);
        EXPECT_EQ(game_controller::NO2_RATE_INCREASE_PRICE(), factor);
    }
}

TEST_F(EconomyTest, OnlyMembersAreToppedUpWithNitro) {
    // Columns: member, stock before, stock after. The refill lifts a member's stock to 5 but does
    // not lower a larger one.
    const std::tuple<bool, int, int> cases[] = {{false, 1, 1}, {true, 1, 5}, {true, 7, 7}};
    for (const auto& [is_member, before, after] : cases) {
        VIP_controller::set_is_bought(is_member);
        game_controller::set_NO2_amount(before);
        game_controller::NO2_refill_for_VIP();
        EXPECT_EQ(game_controller::NO2_amount(), after);
    }
}

} // namespace

} // namespace game
