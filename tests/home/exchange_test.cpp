/*
 * Buys coin packs for gold on the home screen, entering it anew for each row, and checks both
 * balances.
 */
#include "home/home_fixture.h"

namespace game {
namespace {

using Exchange = HomeTest;

TEST_F(Exchange, ThePacksGoldIsEnoughAndLessIsRefused) {
    // The packs cost 2, 10 and 50 gold: 51 leaves 1, while 1.5 buys nothing and stays whole.
    const struct {
        float gold;
        int pack;
        float gold_left;
        double coins;
    } cases[] = {{2, 1, 0, 32000}, {1.5f, 1, 1.5f, 0}, {10, 2, 0, 168000}, {9.5f, 2, 9.5f, 0}, {51, 3, 1, 880000}};
    for (const auto& row : cases) {
        SCOPED_TRACE(fmt::format("{} gold for pack {}", row.gold, row.pack));
        enter_home(fmt::format("set HARD_CURRENCY_1155 float {}", row.gold));
        script(fmt::format("tap add_coin\nwait 1\ntap pack_{}/buy_btn\nwait 1", row.pack));
        EXPECT_EQ(money_controller::balance_HARD(), row.gold_left);
        EXPECT_EQ(money_controller::balance_SOFT(), row.coins) << "stored whole";
    }
}

} // namespace
} // namespace game
