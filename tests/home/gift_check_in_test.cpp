/*
 * Watches the video that doubles the daily gift, closes the popup right after it, and checks that
 * no claim is recorded and the gift is still offered.
 */
#include "home/daily_reward_v2.h"
#include "home/home_fixture.h"

namespace game {
namespace {

class GiftCheckIn : public HomeTest {
protected:
    GiftCheckIn() { options.game.house_ads = true; }

    /// Runs frames until the rewarded video has come and gone.
    void watch_the_video() {
        const auto is_showing = [] { return static_cast<bool>(find_named("rewarded_ad(Clone)")); };
        // The limit of 600 frames ends the wait if the video never opens or, below, never closes.
        for (int frame = 0; frame < 600 && !is_showing(); ++frame) play().frame();
        ASSERT_TRUE(is_showing());
        for (int frame = 0; frame < 600 && is_showing(); ++frame) play().frame();
        ASSERT_FALSE(is_showing());
    }
};

TEST_F(GiftCheckIn, TheDoublesClaimIsDroppedWhenThePopupClosesBeforeIt) {
    enter_home();
    script("tap gift_btn\nwait 1\ntap \"DOUBLE\"");
    watch_the_video();
    // Escape comes 0.2 s after the video, before the delayed claim.
    script("wait 0.2\nkey escape\nwait 0.3\ntap \"SHOP\"\nwait 2");
    EXPECT_EQ(daily_reward_v2::total_days(), 0);
    EXPECT_TRUE(play().shows("CLAIM"));
}

} // namespace
} // namespace game
