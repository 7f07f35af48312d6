/*
 * Calls the purchase_success functions directly, in place of a store, and follows their effects
 * through the dialogs, balances and settings. A reward is collected before its balance is read,
 * and the thank-you dialog is closed with "GREAT" before the screen behind it is used.
 */
#include "home/starter_controller.h"
#include "home/vip_controller.h"
#include "support/offers_test.h"

namespace game {
namespace {

using Purchases = OffersTest;

TEST_F(Purchases, GoldProductPaysAndRemovesTheAds) {
    enter_home();
    money_controller::purchase_success(money_controller::product_5_usd);
    collect_reward();
    EXPECT_FLOAT_EQ(money_controller::balance_HARD(), 70);
    EXPECT_TRUE(money_controller::is_remove_ads());
    script("tap \"GREAT\"\ntap add_gold");
}

// The gift is still open behind the offer, so after the purchase it must show the VIP state and be
// claimable at once. The first gift pays gold. The second pays coins, multiplied by 5 for VIP and
// by 2 for the video.
TEST_F(Purchases, VipBoughtFromTheGiftReturnsToItAndMultipliesIt) {
    enter_home();
    script("tap \"GIFT\"\nwait 1\ntap \"Get X5\"\nwait 1");
    VIP_controller::purchase_success();
    script(R"(wait 1
              tap "GREAT"
              expect no-text "JOIN VIP"
              expect no-text "Get X5"
              expect text "ACTIVE"
              tap "CLAIM")");
    collect_reward();
    EXPECT_EQ(money_controller::balance_HARD(), 2);

    // The double's video claims the gift by itself.
    options.game.house_ads = true;
    relaunch({2026, 6, 16});
    const double plain_coins = 0.088 * money_controller::RATE_usd_SOFT_currency_with_coin_gain();
    script("tap \"GIFT\"\nwait 1\ntap \"DOUBLE\"\nwait 5");
    collect_reward();
    EXPECT_NEAR(money_controller::balance_SOFT(), plain_coins * 5 * 2, 1);
    // The first gift left no coins, so the whole coin balance is this gift, and its stored amount
    // must already include both factors.
    EXPECT_NEAR(std::stod(settings::get_string("2gift_day_data data")), money_controller::balance_SOFT(), 1);
    // The spending rises by the plain values of the two gifts, without the factors.
    EXPECT_FLOAT_EQ(money_controller::usd_spend(), 0.08f + 0.088f);

    VIP_controller::purchase_success();
    script("wait 1\nexpect no-text \"ADS REMOVED\"");
}

TEST_F(Purchases, StarterPackPaysOnceAndOpensTheGarageOnItsVehicle) {
    enter_home();
    script("tap add_coin\nwait 1\ntap \"STARTER\"\nwait 1");
    starter_controller::purchase_success();
    collect_reward();
    script(R"(tap "GREAT"
              expect text "Congratulations!"
              key escape
              wait 1
              expect no-text "STARTER PACK"
              expect no-text "STARTER"
              expect setting Car6 1
              expect setting SelectedCar 6
              expect reachable back_btn)");

    // The pack is already bought, so a second success must add nothing. The balances below are
    // those of a single payment.
    starter_controller::purchase_success();
    EXPECT_EQ(money_controller::balance_HARD(), 50);
    EXPECT_EQ(money_controller::balance_SOFT(), 2100000);
    EXPECT_EQ(money_controller::usd_spend(), 5);
}

// Vehicle 6 is owned before the pack is bought. The purchase still counts, but the selection stays
// at vehicle 0.
TEST_F(Purchases, StarterPackKeepsTheSelectionWhenItsVehicleIsOwned) {
    script("set Car6 int 1");
    enter_home();
    starter_controller::purchase_success();
    collect_reward();
    EXPECT_EQ(settings::get_int("SelectedCar"), 0);
    EXPECT_TRUE(starter_controller::is_bought());
}

} // namespace
} // namespace game
