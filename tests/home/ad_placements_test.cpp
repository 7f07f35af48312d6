/*
 * Plays the game through its ad placements and checks the cards on screen, the music and the
 * rewards that follow. All but the chest test begin with enter_home; they then ask for ads through
 * AdPlaneManager::user or AdFacebookGameOver::user and let time pass with play(). Options are
 * changed before the first script call, so that the run starts with them. Where a moment matters,
 * a test looks just before it and again just after it, which pins its time without relying on an
 * exact frame.
 */
#include "core/game_controller.h"
#include "core/money_controller.h"
#include "core/sound_manager.h"
#include "engine/base/error.h"
#include "engine/render/pixmap.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/ad_facebook_game_over.h"
#include "home/ad_plane_manager.h"
#include "home/house_ad_card.h"
#include "home/share_sheet.h"
#include "home/video_btn_popup_obj.h"
#include "race/game_over_gui.h"
#include "support/game_test.h"

#include <set>
#include <sstream>

namespace game {
namespace {

class AdPlacementsTest : public GameTest {
protected:
    void enter_home() {
        script(R"(set "tutorial show" int 1
                  set "is_first_bonus aa" int 1
                  wait 1)");
    }
    static bool is_music_playing() { return SoundManager::Instance->mainMusic->is_playing(); }
    // Counts banners, interstitials and videos alike, so a test has to know which of them it asked
    // for.
    static std::size_t cards_shown() { return find_all_of_type<HouseAdCard>().size(); }
};

TEST_F(AdPlacementsTest, BannersNeverStackAndRemovingAdsLeavesOnlyTheVideos) {
    enter_home();
    // The count is read after each request, so a second card beside the first would fail in the
    // second round.
    for (int home_start = 0; home_start < 3; ++home_start) {
        AdPlaneManager::user->RequestBanner();
        play().frame();
        EXPECT_EQ(cards_shown(), 1);
    }

    // The last banner is still up here. Zero cards below therefore means that it went away and
    // that neither of the two new requests put one in its place.
    money_controller::set_is_remove_ads(true);
    AdPlaneManager::user->GameOver();
    AdPlaneManager::user->RequestBanner();
    play().wait(0.1);
    EXPECT_EQ(cards_shown(), 0);

    EXPECT_TRUE(AdFacebookGameOver::user->OpendFBAdPlane());
    play().wait(0.1);
    EXPECT_EQ(cards_shown(), 1);
}

TEST_F(AdPlacementsTest, TheBannersNextPictureIsReadyBeforeItsSlideComes) {
    enter_home();
    Screen::get().capture();
    AdPlaneManager::user->RequestBanner();
    play().frame();
    const HouseAdCard& card = *find_of_type<HouseAdCard>();
    const Sprite first = card.picture_img->sprite;
    // Taken from the start of the slide, this stops 1.5 s before its end, the first drawing goes
    // on to 1.3 s before it, and the second to about 0.3 s after it. The change thus falls inside
    // the stretch in which no frame may be held up.
    play().wait(card.slide_seconds - 1.5);
    draw_for(0.2);
    const std::uint64_t held_up = Screen::get().held_up_frames();
    draw_for(1.6);
    EXPECT_NE(card.picture_img->sprite, first);
    EXPECT_EQ(Screen::get().held_up_frames(), held_up);
}

TEST_F(AdPlacementsTest, TheHouseCardsAdvertiseOnlyMapsAndVehiclesThatThePlayerDoesNotOwn) {
    // The owned keys are separated by spaces. The second row owns four of six maps and five of six
    // vehicles, which leaves two map titles and one vehicle title; with everything owned, one
    // title of each kind stands in for the rest.
    struct Case {
        const char* owned;
        std::set<std::string> maps, vehicles;
    };
    const Case cases[] = {
        {"",
         {"RIDE THE\nDUNES", "INTO THE\nWOODS", "BREAK\nTHE ICE", "MIND\nTHE GAP", "OWN THE\nNIGHT", "FEEL THE\nHEAT"},
         {"MONSTER TRUCK", "HOT ROD", "POLICE CAR", "LORRY", "MUSCLE CAR", "PICKUP"}},
        {"Level1 Level2 Level3 Level5 Car1 Car2 Car3 Car5 Car6", {"MIND\nTHE GAP", "FEEL THE\nHEAT"}, {"MUSCLE CAR"}},
        {"Level1 Level2 Level3 Level4 Level5 Level6 Car1 Car2 Car3 Car4 Car5 Car6",
         {"EVERY MAP\nIS YOURS"},
         {"FULL GARAGE"}},
    };
    for (const Case& player : cases) {
        SCOPED_TRACE(player.owned);
        // Each row owns at least what the row before it owned, so keys left from an earlier row
        // cannot change the result.
        quit();
        std::istringstream owned(player.owned);
        for (std::string key; owned >> key;) script(fmt::format("set {} int 1", key));
        enter_home();
        // The banner's card has no title.
        const auto titled_card = [] {
            // Throws when no card has a title, so the calls below never dereference an empty
            // reference.
            for (const Ref<HouseAdCard>& card : find_all_of_type<HouseAdCard>())
                if (card->title_txt) return card;
            throw Error("no titled card is shown");
        };
        std::set<std::string> maps;
        std::set<std::string> vehicles;
        // The sets ignore repeats: eight rounds must bring up to six different titles, and a
        // single unexpected one breaks the comparison.
        for (int shown = 0; shown < 8; ++shown) {
            AdPlaneManager::user->GameOver();
            play().wait(0.5);
            maps.insert(titled_card()->title_txt->text);
            // The interstitial has to go before the video opens, or titled_card could find its
            // title again and put a map among the vehicles.
            titled_card()->close();
            ASSERT_TRUE(AdFacebookGameOver::user->OpendFBAdPlane());
            play().wait(0.5);
            vehicles.insert(titled_card()->title_txt->text);
            // With the half second above this makes 3.5 s, enough for the three-second video to
            // end before the next round asks for one.
            play().wait(3);
        }
        EXPECT_EQ(maps, player.maps);
        EXPECT_EQ(vehicles, player.vehicles);
    }
}

TEST_F(AdPlacementsTest, SoundsWaitForAVideoAndASecondRequestDoesNotLoseItsReward) {
    enter_home();
    int rewards = 0;
    // The two callbacks add different amounts, so a total of 1 proves that the first ran once and
    // the refused one not at all.
    EXPECT_TRUE(AdFacebookGameOver::user->OpendFBAdPlane([&] { ++rewards; }));
    EXPECT_FALSE(AdFacebookGameOver::user->OpendFBAdPlane([&] { rewards += 10; }));
    play().wait(2.9);
    EXPECT_FALSE(is_music_playing());
    play().wait(0.3);
    EXPECT_TRUE(is_music_playing());
    EXPECT_EQ(rewards, 1);

    // A video opened without a callback must not pay the previous one again.
    EXPECT_TRUE(AdFacebookGameOver::user->OpendFBAdPlane());
    play().wait(4);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdPlacementsTest, AnInterstitialsPauseDoesNotEndInTheMiddleOfAVideo) {
    enter_home();
    // The pause lasts five seconds and the video starts after about four, so it runs until about
    // seven. The check at six comes after the pause would have ended, and the one at 7.5 after
    // both.
    AdPlaneManager::user->OpendGoogleAdPlane(5);
    script("wait 4\nkey escape");
    AdFacebookGameOver::user->OpendFBAdPlane();
    play().wait(2);
    EXPECT_FALSE(is_music_playing());
    play().wait(1.5);
    EXPECT_TRUE(is_music_playing());
}

TEST_F(AdPlacementsTest, WithoutAdsOnlyTheInterstitialPausesTheSounds) {
    options.game.house_ads = false;
    enter_home();
    EXPECT_FALSE(AdFacebookGameOver::user->OpendFBAdPlane());
    EXPECT_TRUE(is_music_playing());

    AdPlaneManager::user->OpendGoogleAdPlane(5);
    play().wait(4.9);
    EXPECT_FALSE(is_music_playing());
    play().wait(0.2);
    EXPECT_TRUE(is_music_playing());
}

TEST_F(AdPlacementsTest, AVideosDelayedOpeningLeavesTheNextScreensChestShut) {
    options.game.scene = "Level0";
    script("wait 40\ntap double_btn\nwait 3.2");
    ASSERT_EQ(money_controller::balance_SOFT(), 500);
    // The old screen goes 3.2 s after the tap, when the video has just closed and the opening is
    // still to come. The three seconds below give that opening time to reach the new screen if it
    // could.
    destroy(game_over_GUI::Instance->object());
    const Ref<game_over_GUI> next = game_over_GUI::load(false, "out of fuel", 0);
    play().wait(3);
    EXPECT_FALSE(next->is_chest_open());
}

TEST_F(AdPlacementsTest, APopupsVideoButtonMirrorsTheVideoSign) {
    enter_home();
    Object& popup = create_object("popup");
    auto& button = create_object("video_btn", popup).add<Button>();
    video_btn_popup_obj::init(popup, button.object(), true, "test");
    // The sign first appears two seconds into the run.
    play().wait(1.2);
    ASSERT_TRUE(button.object().is_active());

    button.click();
    play().frame();
    EXPECT_EQ(game_controller::Instance->last_video_reward_type, game_controller::TYPE_VIDEO_REWARD::HARD);
    EXPECT_FALSE(button.object().is_active());
    play().wait(2.1);
    EXPECT_TRUE(button.object().is_active());
}

TEST_F(AdPlacementsTest, TheShareSheetShowsThePictureAndClosesAgain) {
    enter_home();
    const std::string file = App::get().info.data_folder + "/picture.png";
    ASSERT_TRUE(Pixmap(8, 8).save_png(file));
    // No sheet may come of a file that does not exist, so the two calls leave one sheet.
    App::get().share({.file = "missing.png", .subject = "", .text = "", .title = ""});
    App::get().share({.file = file, .subject = "", .text = "\nCOME AND RACE\n", .title = "Share via..."});

    ASSERT_EQ(find_all_of_type<ShareSheet>().size(), 1);
    EXPECT_TRUE(find_of_type<ShareSheet>()->picture_img->sprite);
    script(R"(expect text "COME AND RACE"
              expect no-text "COPIED"
              tap "COPY TEXT"
              expect text "COPIED"
              key escape
              expect no-text "Share via...")");
}

} // namespace
} // namespace game
