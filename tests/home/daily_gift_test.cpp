/*
 * Claims the daily gift on chosen dates and checks that no date pays twice, whatever the clock
 * does. The DailyGift tests go through the popup: they tap "CLAIM", let collect_reward finish, and
 * use relaunch to come back at another time. The claims are kept as day_month_year entries joined
 * by "|" under DAILY_REWARD_DATA, which is how a later launch knows of them. GiftDates writes that
 * record itself and asks daily_reward_v2 directly.
 */
#include "home/daily_reward_v2.h"
#include "home/gift_gui.h"
#include "home/gift_item.h"
#include "support/engine_test.h"
#include "support/offers_test.h"

namespace game {
namespace {

using DailyGift = OffersTest;

TEST_F(DailyGift, AClaimCannotBeRepeatedOnTheSameDay) {
    enter_home();
    script("tap \"GIFT\"\nwait 1\ntap \"CLAIM\"");
    // These calls go past the button and repeat the claim before its reward is collected. The
    // balances below show that one gift was paid.
    gift_GUI::user->CheckIn();
    for (const Ref<gift_item>& cell : find_all_of_type<gift_item>()) cell->CheckInBut();
    collect_reward();

    relaunch({2026, 6, 15, 23, 59, 0});
    script("tap \"GIFT\"\nwait 1\nexpect no-text \"CLAIM\"");
    EXPECT_EQ(daily_reward_v2::total_days(), 1);
    EXPECT_EQ(money_controller::balance_HARD(), 1);
    EXPECT_EQ(money_controller::balance_SOFT(), 0);
}

TEST_F(DailyGift, AClockMovedBackAndForthPaysNoDateTwice) {
    enter_home();
    script("tap \"GIFT\"\nwait 1\ntap \"CLAIM\"");
    collect_reward();
    // The first claim was on 15 June. Neither the day before nor the same day again may offer a
    // gift; 16 June is the first that does, and it pays the second day's 8800 coins.
    for (const DateTime date : {DateTime{2026, 6, 14, 12, 0, 0}, {2026, 6, 15, 12, 0, 0}}) {
        relaunch(date);
        script("tap \"GIFT\"\nwait 1\nexpect no-text \"CLAIM\"");
    }
    relaunch({2026, 6, 16, 12, 0, 0});
    script("tap \"GIFT\"\nwait 1\ntap \"CLAIM\"");
    collect_reward();
    EXPECT_EQ(daily_reward_v2::total_days(), 2);
    EXPECT_EQ(money_controller::balance_SOFT(), 8800);
}

TEST_F(DailyGift, TheCountdownRunsToTheDayAfterTheLatestClaimAndTheGiftComesThen) {
    enter_home();
    script("tap \"GIFT\"\nwait 1\ntap \"CLAIM\"");
    collect_reward();

    // On a clock set back a day, the next gift is a day and a half away.
    relaunch({2026, 6, 14, 12, 0, 0});
    script("tap \"GIFT\"\nwait 1\nexpect text \"NEXT GIFT IN\"");
    const double left = calendar::utc_seconds_of({2026, 6, 16, 0, 0, 0}) - calendar::utc_seconds();
    // From noon on 14 June to midnight before 16 June is 36 hours, so this makes sure that the
    // clock really went back.
    ASSERT_GT(left, 35 * 60 * 60);
    // The label drops fractions of a second: 129599.4 becomes 129599, which reads "35h 59m 59s".
    const int whole = static_cast<int>(left);
    script(fmt::format("expect text \"{}h {}m {}s\"", whole / 3600, whole % 3600 / 60, whole % 60));

    relaunch({2026, 6, 15, 23, 59, 30});
    // The popup stays open across midnight, 30 seconds after the launch, so "CLAIM" has to appear
    // without a new launch.
    script("tap \"GIFT\"\nwait 1\nexpect no-text \"CLAIM\"\nwait 30\ntap \"CLAIM\"");
    collect_reward();
    EXPECT_EQ(daily_reward_v2::total_days(), 2);
}

class GiftDates : public EngineTest {};

TEST_F(GiftDates, AGiftIsOfferedOnlyOnADateAfterEveryClaim) {
    // Dates compare by year first: 11 March 2025 is refused after a claim of 10 March 2026
    // although its day is higher. Entries that are not dates in this form do not block a gift.
    const struct {
        const char* claims;
        DateTime today;
        bool is_available;
    } cases[] = {
        {"", {2026, 3, 10}, true},
        {"10_03_2026", {2026, 3, 10}, false},
        {"10_03_2026", {2026, 3, 9}, false},
        {"10_03_2026", {2026, 3, 11}, true},
        {"09_03_2026|10_03_2026", {2025, 3, 11}, false},
        {"31_12_2026", {2027, 1, 1}, true},
        {"01_01_2027", {2026, 12, 31}, false},
        // Left by an earlier version, which paid again for a date before the last claim.
        {"10_03_2026|09_03_2026", {2026, 3, 10}, false},
        {"10_03_2026|09_03_2026", {2026, 3, 11}, true},
        {"nonsense|10-03-2026", {2026, 3, 9}, true},
    };
    for (const auto& [claims, today, is_available] : cases) {
        settings::set_string(daily_reward_v2::DAILY_REWARD_DATA, claims);
        daily_reward_v2::set_server_time(today);
        EXPECT_EQ(daily_reward_v2::is_available(), is_available) << claims << " " << today.day;
    }
}

TEST_F(DailyGift, TheDoubleEndsWithThePopupAndTouchesNoOtherReward) {
    enter_home();
    const double like_coins = 0.03 * money_controller::RATE_usd_SOFT_currency_with_coin_gain();
    // The doubling is asked for but the popup is left before a claim. The reward for "LIKE" must
    // then come singly, and so must the gift claimed later from the shop, which pays 1 and not 2.
    script(R"(tap "GIFT"
              wait 1
              tap "DOUBLE"
              tap settings_btn
              wait 1
              tap "LIKE"
              wait 1
              tap "YES")");
    collect_reward();
    EXPECT_NEAR(money_controller::balance_SOFT(), like_coins, 1);

    script("key escape\ntap back_btn\ntap \"SHOP\"\nwait 1\ntap \"CLAIM\"");
    EXPECT_EQ(money_controller::balance_HARD(), 1);
}

TEST_F(DailyGift, ADamagedRecordStillOffersAGift) {
    script(R"(set DAILY_REWARD_DATA string a|b||c|d|e
              set "4gift_day_data data" string nonsense)");
    enter_home();
    script("tap \"GIFT\"\nwait 1\ntap \"CLAIM\"");
    collect_reward();
    // The new date goes to the end of the list. The entries left before it are no dates, and they
    // do not stop it from counting as today's claim.
    EXPECT_THAT(daily_reward_v2::get_list_days(), testing::ElementsAre("c", "d", "e", "15_06_2026"));
    EXPECT_FALSE(daily_reward_v2::is_available());
}

} // namespace
} // namespace game
