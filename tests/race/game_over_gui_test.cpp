#include "race/race_test.h"

#include "core/helper.h"
#include "core/money_controller.h"
#include "core/stored_keys.h"
#include "engine/content/scenes.h"
#include "engine/platform/app.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "home/game_over_plane.h"
#include "home/share_screenshot.h"
#include "race/game_over_gui.h"
#include "race/game_play_controller.h"
#include "race/upgrade_loader.h"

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

/// Where the screen changes when the car is not drawn, which finds its pieces however they lie and whatever covers
/// them.
Rect drawn_car(const std::function<Pixmap()>& capture) {
    const Pixmap with_car = capture();
    std::vector<Ref<SpriteRenderer>> pictures;
    for (const Ref<SpriteRenderer>& picture : find_all_of_type<SpriteRenderer>())
        if (picture->is_enabled() && picture->object().root().get<UpgradeLoader>()) pictures.push_back(picture);
    for (const Ref<SpriteRenderer>& picture : pictures) picture->set_enabled(false);
    const Pixmap without_car = capture();
    for (const Ref<SpriteRenderer>& picture : pictures) picture->set_enabled(true);

    // A few levels, since a batch that the car no longer breaks can blend a shade otherwise.
    const auto differs = [](const std::uint8_t* one, const std::uint8_t* other) {
        return std::abs(one[0] - other[0]) > 8 || std::abs(one[1] - other[1]) > 8 || std::abs(one[2] - other[2]) > 8;
    };
    constexpr float far = 1e9f;
    Rect area{{far, far}, {-far, -far}};
    for (int y = 0; y < with_car.height; ++y)
        for (int x = 0; x < with_car.width; ++x)
            if (differs(with_car.at(x, y), without_car.at(x, y)))
                area = area.including(Rect{{static_cast<float>(x), static_cast<float>(y)},
                                           {static_cast<float>(x + 1), static_cast<float>(y + 1)}});
    return area;
}

/// Each pixel's red and green are the low and high bytes of its column.
Pixmap numbered_columns(int width, int height) {
    Pixmap picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            picture.at(x, y)[0] = static_cast<std::uint8_t>(x & 0xFF);
            picture.at(x, y)[1] = static_cast<std::uint8_t>(x >> 8);
            picture.at(x, y)[3] = 255;
        }
    return picture;
}

TEST_F(ResultTest, TheSharedSquareHoldsTheWholeCarOnEveryShapeOfScreen) {
    enum class Ending { empty_tank, crash, win };
    const struct {
        int width, height, vehicle;
        Ending ending;
    } cases[] = {
        {1680, 720, 1, Ending::empty_tank}, {1680, 720, 5, Ending::crash}, {1280, 720, 5, Ending::empty_tank},
        {960, 720, 6, Ending::crash},       {1280, 720, 3, Ending::win},
    };
    for (const auto& run : cases) {
        SCOPED_TRACE(fmt::format("{}x{}, vehicle {}", run.width, run.height, run.vehicle));
        quit();
        options.game.width = run.width;
        options.game.height = run.height;
        play();
        settings::set_int(stored_keys::selected_car, run.vehicle);
        race();
        if (run.ending == Ending::empty_tank) manager().TotalFuel = 0;
        if (run.ending == Ending::crash) crash();
        if (run.ending == Ending::win) pass_flags(1);
        open_chest();

        std::vector<ShareRequest> shared;
        App::get().share_sheet = [&](const ShareRequest& request) { shared.push_back(request); };
        Rect car;
        Screen::get().capture = [&, capture = Screen::get().capture] {
            car = drawn_car(capture);
            return numbered_columns(run.width, run.height);
        };
        script("tap \"SHARE\"\n wait 3");

        ASSERT_EQ(shared.size(), 1U);
        ASSERT_FALSE(car.is_empty());
        const Pixmap square = ShareScreenshot::LoadPNG(shared[0].file).value();
        const int left = square.at(0, 0)[0] + 256 * square.at(0, 0)[1];
        EXPECT_GE(car.min.x, left);
        EXPECT_LE(car.max.x, left + square.width);
        EXPECT_GE(car.min.y, 0);
        EXPECT_LE(car.max.y, square.height);
    }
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
