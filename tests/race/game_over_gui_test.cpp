#include "race/race_test.h"

#include "core/helper.h"
#include "core/money_controller.h"
#include "engine/content/scenes.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "home/game_over_plane.h"
#include "race/game_over_gui.h"
#include "race/game_play_controller.h"

namespace game {
namespace {

class ResultTest : public RaceTest {
protected:
    /// Shows the result of a run on a course of 1000 m.
    game_over_GUI& show_result(bool is_win, int stars, int distance, bool is_record = false) {
        race().Started = false;
        game_play_controller::reset_data(1000);
        game_play_controller::distance = distance;
        game_play_controller::is_new_record = is_record;
        money_controller::set_balance_SOFT(1000);
        return *game_over_GUI::load(is_win, "RESULT", stars);
    }

    static double earned() { return money_controller::balance_SOFT() - 1000; }
};

TEST_F(ResultTest, TheChestPaysOnceByOutcomeDistanceAndRecord) {
    struct Case {
        bool is_win;
        int distance;
        bool is_record;
        double coins;
        float experience;
        const char* title;
    };
    for (const Case& run : {Case{true, 1000, true, 3000, 720, "RESULT (New Record x2)"},
                            {true, 200, false, 300, 72, "RESULT"},
                            {false, 500, false, 250, 0, "for your good effor"},
                            {false, -12, false, 0, 0, "for your good effor"}}) {
        SCOPED_TRACE(run.distance);
        game_over_GUI& screen = show_result(run.is_win, 1, run.distance, run.is_record);
        screen.open_chest();
        screen.open_chest();
        play().wait(3);
        EXPECT_EQ(earned(), run.coins);
        EXPECT_NEAR(money_controller::EXP(), run.experience, 0.01f);
        EXPECT_TRUE(play().shows(run.title));
        EXPECT_FALSE(play().shows("OPEN"));
        quit();
    }
}

TEST_F(ResultTest, TheButtonsComeOnlyWithTheChestAndFitTheOutcome) {
    struct Case {
        bool is_win;
        int stars;
        const char* way_on;
    };
    for (const Case& run : {Case{true, 1, "NEXT"}, {true, 3, "AGAIN"}, {false, 2, "RETRY"}}) {
        show_result(run.is_win, run.stars, 500);
        script("wait 1.9\n expect no-text HOME\n expect no-text OPEN");
        open_chest();
        for (const std::string caption : {"NEXT", "AGAIN", "RETRY"})
            EXPECT_EQ(play().shows(caption), caption == run.way_on) << caption;
        EXPECT_TRUE(play().can_reach("home_btn"));
        quit();
    }
}

TEST_F(ResultTest, TheVideoOpensTheChestWhichCreditsTheDoubleThatItShows) {
    options.game.house_ads = true;
    game_over_GUI& screen = show_result(true, 1, 200);
    script("wait 3\n tap double_btn");
    wait_until([&] { return screen.is_chest_open(); });
    play().wait(1);
    EXPECT_EQ(earned(), 500 + 600);
    EXPECT_TRUE(play().shows(helper::format_short_money(600)));
}

TEST_F(ResultTest, WithNoVideoToShowTheDoubleIsUsedUpAndTheChestPaysOnce) {
    show_result(true, 1, 200);
    script("wait 3\n tap double_btn\n wait 5");
    const GameOverPlane& offer = *GameOverPlane::user;
    EXPECT_TRUE(offer.isDouble);
    EXPECT_EQ(offer.butImage->sprite, offer.darkSpr);
    EXPECT_EQ(earned(), 0);
    script("tap \"OPEN\"\n wait 1");
    EXPECT_TRUE(play().shows(helper::format_short_money(300)));
    EXPECT_FALSE(play().shows(helper::format_short_money(600)));
    EXPECT_EQ(earned(), 300);
}

TEST_F(ResultTest, TheVideosDelayedOpeningDoesNotOutliveTheScreen) {
    options.game.house_ads = true;
    show_result(true, 1, 200);
    script("wait 3\n tap double_btn");
    wait_until([] { return earned() == 500; });
    load_scene("Level0");
    play().wait(3);
    EXPECT_EQ(earned(), 500);
}

TEST_F(ResultTest, TheResultOfACrashIsReadyBeforeItShows) {
    race();
    draw_for(0.1);
    const std::uint64_t held_up = Screen::get().held_up_frames();
    crash();
    draw_for(1.5);
    ASSERT_TRUE(game_over_GUI::Instance);
    EXPECT_EQ(Screen::get().held_up_frames(), held_up);
}

TEST_F(ResultTest, OnlyALongerRunIsARecord) {
    script("set BestDistance0 int 120");
    for (const auto& [distance, best] : {std::pair{119, 120}, {120, 120}, {121, 121}}) {
        game_play_controller::reset_data(1000);
        game_play_controller::distance = distance;
        game_play_controller::save_best_distance();
        EXPECT_EQ(game_play_controller::is_new_record, distance > 120);
        EXPECT_EQ(settings::get_int("BestDistance0"), best);
    }
}

} // namespace
} // namespace game
