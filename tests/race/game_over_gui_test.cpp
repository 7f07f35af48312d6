/*
 * Checks the screen that follows a run: what its chest pays, which buttons it offers, how a video
 * doubles the pay and what the shared picture holds. Most tests go through show_result, which
 * writes the run's static data and loads the screen directly, while the others bring a real race
 * to its end. The balance starts from a fixed sum, so that earned() gives the pay alone. For
 * sharing, the screen's capture is replaced by a picture whose pixels carry their own coordinates,
 * and the saved square then tells which part of the screen it was cut from.
 */
#include "race/race_test.h"

#include "core/game_controller.h"
#include "core/helper.h"
#include "core/money_controller.h"
#include "core/stored_keys.h"
#include "engine/content/scenes.h"
#include "engine/platform/app.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/game_over_plane.h"
#include "home/share_screenshot.h"
#include "race/game_over_gui.h"
#include "race/game_play_controller.h"
#include "race/smooth_follow_2d.h"

namespace game {
namespace {

// Gives every result the same starting balance and run data of the test's choice, so that the pay
// can be stated in plain numbers.
class ResultTest : public RaceTest {
protected:
    /// Shows the result of a run on a course of 1000 m.
    game_over_GUI& show_result(bool is_win, int stars, int distance, bool is_record = false) {
        race().Started = false;
        // The reset comes first, so that it cannot wipe the distance and the record set after it.
        game_play_controller::reset_data(1000);
        game_play_controller::distance = distance;
        game_play_controller::is_new_record = is_record;
        // earned() subtracts this same 1000, so the two must change together.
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
    // The wins fit 1.5 coins a metre and the loss 0.5: 200 m give 300, and 1000 m give 1500, which
    // the record doubles to 3000. Experience for a win is 0.24 a coin, so 300 coins bring 72, and
    // a loss brings none. A distance below zero pays nothing.
    for (const Case& run : {Case{true, 1000, true, 3000, 720, "RESULT (New Record x2)"},
                            {true, 200, false, 300, 72, "RESULT"},
                            {false, 500, false, 250, 0, "for your good effor"},
                            {false, -12, false, 0, 0, "for your good effor"}}) {
        SCOPED_TRACE(run.distance);
        game_over_GUI& screen = show_result(run.is_win, 1, run.distance, run.is_record);
        screen.open_chest();
        // The second opening must add nothing to the pay.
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
    // A win leads on while there are stars left to earn, a win with all three offers the same map
    // again, and a loss offers a retry whatever its stars.
    for (const Case& run : {Case{true, 1, "NEXT"}, {true, 3, "AGAIN"}, {false, 2, "RETRY"}}) {
        show_result(run.is_win, run.stars, 500);
        // After 1.9 s there may still be neither a chest to open nor a way home.
        script("wait 1.9\n expect no-text HOME\n expect no-text OPEN");
        open_chest();
        // All three captions are checked, so that the two which do not fit are known to be absent.
        for (const std::string caption : {"NEXT", "AGAIN", "RETRY"})
            EXPECT_EQ(play().shows(caption), caption == run.way_on) << caption;
        EXPECT_TRUE(play().can_reach("home_btn"));
        quit();
    }
}

TEST_F(ResultTest, TheVideoOpensTheChestWhichCreditsTheDoubleThatItShows) {
    // House ads give the offer a video to show. Without them it finds none, as in the next test.
    options.game.house_ads = true;
    game_over_GUI& screen = show_result(true, 1, 200);
    script("wait 3\n tap double_btn");
    wait_until([&] { return screen.is_chest_open(); });
    play().wait(1);
    // 500 for the video itself, and the 300 of a win at 200 m doubled to 600.
    EXPECT_EQ(earned(), 500 + 600);
    EXPECT_TRUE(play().shows(helper::format_short_money(600)));
}

TEST_F(ResultTest, WithNoVideoToShowTheDoubleIsUsedUpAndTheChestPaysOnce) {
    show_result(true, 1, 200);
    script("wait 3\n tap double_btn\n wait 5");
    // The offer is used up although no video came: it is marked as taken and its button goes dark,
    // but nothing is paid before the chest is opened.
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
    // The pay for the video arrives before the chest opens by itself. The scene is replaced in
    // between, and the chest's 600 must not follow in the new one.
    wait_until([] { return earned() == 500; });
    load_scene("Level0");
    play().wait(3);
    EXPECT_EQ(earned(), 500);
}

TEST_F(ResultTest, TheResultOfACrashIsReadyBeforeItShows) {
    race();
    draw_for(0.1);
    // Counted after a first stretch of drawing, so that whatever the start of the race held up is
    // left out.
    const std::uint64_t held_up = Screen::get().held_up_frames();
    crash();
    draw_for(1.5);
    // The result is due about 1.5 s after the crash. If it had not come, an unchanged count would
    // prove nothing.
    ASSERT_TRUE(game_over_GUI::Instance);
    EXPECT_EQ(Screen::get().held_up_frames(), held_up);
}

/// Where the screen changes when `show` hides something, which finds its pieces however they lie and whatever covers
/// them.
Rect drawn_part(const std::function<Pixmap()>& capture, const std::function<void(bool shown)>& show) {
    // Both captures must show the same moment, since any other change between them would be taken
    // for the part.
    const Pixmap with_part = capture();
    show(false);
    const Pixmap without_part = capture();
    // Shown again before the pictures are compared, so that the scene is left as it was found.
    show(true);

    // A few levels, since a batch that the part no longer breaks can blend a shade otherwise.
    const auto differs = [](const std::uint8_t* one, const std::uint8_t* other) {
        return std::abs(one[0] - other[0]) > 8 || std::abs(one[1] - other[1]) > 8 || std::abs(one[2] - other[2]) > 8;
    };
    constexpr float far = 1e9f;
    // Starts inside out, so that the first differing pixel sets all four edges: one at column 3,
    // row 5 makes it 3,5 to 4,6. If no pixel differs it stays inside out, which callers test with
    // is_empty().
    Rect area{{far, far}, {-far, -far}};
    for (int y = 0; y < with_part.height; ++y)
        for (int x = 0; x < with_part.width; ++x)
            if (differs(with_part.at(x, y), without_part.at(x, y)))
                area = area.including(Rect{{static_cast<float>(x), static_cast<float>(y)},
                                           {static_cast<float>(x + 1), static_cast<float>(y + 1)}});
    return area;
}

/// The car's body, or after a crash what is left of it.
Rect drawn_body(const std::function<Pixmap()>& capture) {
    std::vector<Ref<SpriteRenderer>> pictures;
    // Only pictures that are enabled now are collected. Otherwise showing them again would also
    // turn on those that were hidden before.
    for (const Ref<SpriteRenderer>& picture : find_with_tag("Car")->get_all_below<SpriteRenderer>())
        if (picture->is_enabled()) pictures.push_back(picture);
    return drawn_part(capture, [&](bool shown) {
        for (const Ref<SpriteRenderer>& picture : pictures) picture->set_enabled(shown);
    });
}

/// Each pixel tells its place: red is the low byte of its column, green that of its row, and blue holds their high
/// bits, four of each.
Pixmap numbered_pixels(int width, int height) {
    // Column 1000 is 3 * 256 + 232 and row 700 is 2 * 256 + 188, so that pixel gets red 232, green
    // 188 and blue 3 + 2 * 16 = 35. Four high bits reach up to 4095, which is enough for the
    // widest screen tested, 2520.
    Pixmap picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* pixel = picture.at(x, y);
            pixel[0] = static_cast<std::uint8_t>(x & 0xFF);
            pixel[1] = static_cast<std::uint8_t>(y & 0xFF);
            pixel[2] = static_cast<std::uint8_t>((x >> 8) | ((y >> 8) << 4));
            pixel[3] = 255;
        }
    return picture;
}

// Undoes numbered_pixels: red 232, green 188 and blue 35 give back 1000,700. It works only on
// pixels whose colours are unchanged, so the picture must be stored without loss.
Vec2 place_of_pixel(const std::uint8_t* pixel) {
    return {static_cast<float>(pixel[0] + 256 * (pixel[2] & 0xF)),
            static_cast<float>(pixel[1] + 256 * (pixel[2] >> 4))};
}

TEST_F(ResultTest, TheSharedSquareHoldsTheWholeBodyAndRecordButNoVideoSignOnEveryShapeOfScreen) {
    enum class Ending { empty_tank, crash, win };
    const struct {
        int width, height, vehicle;
        Ending ending;
        /// Where the camera holds the car, up from the bottom of the screen.
        float held_at = 0.5f;
    } cases[] = {
        {1680, 720, 1, Ending::empty_tank},
        {1680, 720, 5, Ending::crash},
        {1280, 720, 5, Ending::empty_tank},
        {960, 720, 6, Ending::crash},
        {1280, 720, 3, Ending::win},
        {2520, 1080, 0, Ending::empty_tank},
        // Taller than wide, where the square moves up and down.
        {720, 1280, 2, Ending::crash, 0.12f},
        {720, 1280, 6, Ending::empty_tank, 0.88f},
        {800, 1200, 4, Ending::win, 0.15f},
    };
    for (const auto& run : cases) {
        SCOPED_TRACE(fmt::format("{}x{}, vehicle {}, held at {}", run.width, run.height, run.vehicle, run.held_at));
        // The size is an option of the game to be started, so the last game ends before it
        // changes.
        quit();
        options.game.width = run.width;
        options.game.height = run.height;
        play();
        settings::set_int(stored_keys::selected_car, run.vehicle);
        race();
        // A share of the screen's height: 0.12 holds the car near the bottom and 0.88 near the
        // top.
        find_of_type<SmoothFollow2D>()->position.y = run.held_at;
        // Far enough for a record.
        place_car(20);
        play().wait(0.5);
        if (run.ending == Ending::empty_tank) manager().TotalFuel = 0;
        if (run.ending == Ending::crash) crash();
        if (run.ending == Ending::win) pass_flags(1);
        open_chest();
        // Without a record there would be no mark of it to look for in the picture.
        ASSERT_TRUE(game_play_controller::is_new_record);
        const Ref<Object> video_sign = game_controller::Instance->btn_video->object();
        // The sign must be up before the sharing, or its absence from the picture would say
        // nothing.
        ASSERT_TRUE(video_sign->is_active_in_scene());

        std::vector<ShareRequest> shared;
        // Collects the requests in place of showing a sheet, which gives the test the file that
        // was saved.
        App::get().share_sheet = [&](const ShareRequest& request) { shared.push_back(request); };
        Rect body;
        Rect record;
        // Starts as true, so that the check below fails if no capture is ever taken.
        bool shows_video_sign = true;
        // The initialiser copies the real capture before the assignment replaces it. Calling
        // Screen's own from inside would call this function again without end.
        Screen::get().capture = [&, capture = Screen::get().capture] {
            body = drawn_body(capture);
            Object& mark = game_over_GUI::Instance->record_txt->object();
            record = drawn_part(capture, [&](bool shown) { mark.set_active(shown); });
            // Read while the picture is being taken, since the sign is hidden only for that time
            // and is back afterwards.
            shows_video_sign = video_sign->is_active_in_scene();
            return numbered_pixels(run.width, run.height);
        };
        script("tap \"SHARE\"\n wait 3");

        ASSERT_EQ(shared.size(), 1U);
        EXPECT_FALSE(shows_video_sign);
        EXPECT_TRUE(video_sign->is_active_in_scene());
        const Pixmap square = ShareScreenshot::LoadPNG(shared[0].file).value();
        // The number in the first pixel is the corner where the square was cut. As it is not
        // scaled, its size then gives the opposite corner.
        const Vec2 corner = place_of_pixel(square.at(0, 0));
        const Rect held{corner, corner + Vec2{static_cast<float>(square.width), static_cast<float>(square.height)}};
        for (const auto& [name, part] : {std::pair{"body", body}, {"record", record}}) {
            SCOPED_TRACE(name);
            ASSERT_FALSE(part.is_empty());
            EXPECT_TRUE(held.contains(part.min) && held.contains(part.max))
                << fmt::format("{},{} to {},{} outside {},{} to {},{}", part.min.x, part.min.y, part.max.x, part.max.y,
                               held.min.x, held.min.y, held.max.x, held.max.y);
        }
    }
}

TEST_F(ResultTest, TheResultsButtonsAndRibbonAreHiddenAroundTheRewardAndTheShareSheet) {
    show_result(true, 1, 500);
    // The chest can be tapped only once its button is within reach.
    wait_until([this] { return play().can_reach("open_chest_btn"); });
    script("tap \"OPEN\"\n wait 1");
    Object& buttons = *game_over_GUI::Instance->button_container;
    Object& ribbon = *game_over_GUI::Instance->WIN_GROUP->find("ribbon");
    EXPECT_FALSE(is_seen(buttons));
    EXPECT_FALSE(is_seen(ribbon));

    script("tap receive_GUI/panel/close_btn\n wait 3");
    // They must be back after the reward, or the share sheet below would have nothing to hide.
    EXPECT_TRUE(is_seen(buttons));
    const std::string picture = App::get().info.data_folder + "/picture.png";
    ASSERT_TRUE(Pixmap(8, 8).save_png(picture));
    App::get().share({.file = picture, .subject = "", .text = "", .title = ""});
    play().wait(1);
    EXPECT_FALSE(is_seen(buttons));
    EXPECT_FALSE(is_seen(ribbon));
}

TEST_F(ResultTest, OnlyALongerRunIsARecord) {
    script("set BestDistance0 int 120");
    // The rows share one stored record, so the only one that raises it comes last. Equalling it
    // with 120 is not enough.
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
