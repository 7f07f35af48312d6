/*
 * Plays through the home scene by script to check that a popup, once declined and opened again for
 * something else, acts on the latest question alone.
 */
#include "home/home_fixture.h"

namespace game {
namespace {

using AskPopup = HomeTest;

TEST_F(AskPopup, AReusedPopupRunsOnlyWhatItWasLastAsked) {
    const struct {
        const char* name;
        const char* setup;
        const char* declined_then_accepted;
        double coins;
    } cases[] = {
        {"a map bought after declining it", "set SOFT_CURRENCY_1144 string 60000",
         "tap \"DESERT\"\nwait 1\nkey escape\nwait 1\ntap \"DESERT\"\nwait 1\ntap \"UNLOCK\"", 35000},
        {"a social ask after declining another", "",
         "tap settings_btn\nwait 1\ntap like_btn\nwait 1\nkey escape\nwait 1\ntap subscribe_btn\nwait 1\ntap "
         "accept_btn",
         3000},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        enter_home(row.setup);
        script(fmt::format("{}\nwait 1", row.declined_then_accepted));
        EXPECT_EQ(money_controller::balance_SOFT(), row.coins);
        // The declined question must leave no mark behind.
        EXPECT_FALSE(settings::has("like facebook pagesocial_mark"));
    }
}

} // namespace
} // namespace game
