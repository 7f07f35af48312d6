#include "race/race_test.h"

#include "core/effect_coins_text.h"
#include "core/effect_earning.h"
#include "core/game_controller.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tree.h"
#include "race/car_controller.h"
#include "race/pause_gui.h"
#include "race/play_gui.h"

namespace game {
namespace {

using HudTest = RaceTest;

TEST_F(HudTest, ThePedalStillHeldTakesOver) {
    race();
    const std::pair<const char*, float> steps[] = {
        {"press gas_btn", 1}, {"press brake_btn", -1},  {"release gas_btn", -1},
        {"press gas_btn", 1}, {"release brake_btn", 1}, {"release gas_btn", 0},
    };
    for (const auto& [command, input] : steps) {
        script(command);
        EXPECT_EQ(CarController::Instance->HoriTemp, input) << command;
    }
}

TEST_F(HudTest, TheNitroButtonComesBackAfterItsCoolDown) {
    const float x = race().player->position().x;
    script("tap NO2_btn\n wait 0.1");
    EXPECT_TRUE(CarController::Instance->is_nitro_balance);
    const auto is_back = [&] {
        place_car(x);
        return play().can_reach("NO2_btn");
    };
    EXPECT_NEAR(wait_until(is_back), 7.4, 0.1);
}

TEST_F(HudTest, NitroIsNotSpentAfterTheRunHasEnded) {
    race();
    crash();
    play().tap("NO2_btn");
    EXPECT_EQ(game_controller::NO2_amount(), 3);
}

TEST_F(HudTest, WhatTheRaceShowsOnlyLaterIsReadyBeforeItFirstShows) {
    play().start();
    draw_for(1.5);
    const std::uint64_t held_up = engine::Screen::get().held_up_frames();
    // The banner of a long flight, then the pause dialog.
    game_controller::Instance->effect_wing_work(true);
    draw_for(0.5);
    play().key("escape");
    draw_for(0.7);
    EXPECT_TRUE(play().shows("PAUSED"));
    EXPECT_EQ(engine::Screen::get().held_up_frames(), held_up);
}

TEST_F(HudTest, NothingOfTheLastRaceShowsInTheNext) {
    race();
    const std::vector<std::string> fresh = play().texts();
    script("wait 10\n press gas_btn\n wait 2\n release gas_btn");
    game_controller::Instance->effect_wing_work(true);
    manager().TotalFuel = 20;
    script("wait 1\n key escape\n wait 0.6\n tap \"RETRY\"\n wait 1");
    EXPECT_THAT(play().texts(), testing::UnorderedElementsAreArray(fresh));
}

TEST_F(HudTest, EffectsCutEachOtherAndComeBackWholeAfterFading) {
    race();
    play_GUI& hud = *play_GUI::Instance;
    for (int round = 0; round < 2; ++round) {
        hud.effect_fuel_work(true);
        EXPECT_TRUE(play().shows("LOW FUEL!"));
        hud.show_wing_effect(false);
        EXPECT_TRUE(play().shows("AIR TIME"));
        EXPECT_FALSE(play().shows("LOW FUEL!"));
        play().wait(4);
        EXPECT_FALSE(play().shows("AIR TIME"));
    }
}

/// The paths of the flying rewards that are drawn over the pause dialog's shade.
std::vector<std::string> flying_over_the_pause() {
    std::vector<std::string> over;
    bool is_past_shade = false;
    for (const UiItem& item : list_ui()) {
        is_past_shade = is_past_shade || item.object == pause_GUI::Instance->object().find("shade").get();
        const Object& object = *item.object;
        if (is_past_shade && (object.get<effect_earning>() || object.get<effect_coins_text>()))
            over.push_back(object.path());
    }
    return over;
}

TEST_F(HudTest, NothingInFlightCoversThePauseDialogAndItAllArrivesOnceItCloses) {
    race();
    game_controller::Instance->effect_wing_work(true);
    script("wait 0.1\n key escape\n wait 1");
    ASSERT_TRUE(play().shows("PAUSED"));
    EXPECT_THAT(flying_over_the_pause(), testing::IsEmpty());
    EXPECT_EQ(play_GUI::Instance->coin_txt->text, "0");

    script("tap \"RESUME\"\n wait 3");
    EXPECT_EQ(play_GUI::Instance->coin_txt->text, "200");
    EXPECT_EQ(play_GUI::Instance->exp_txt->text, "48");
}

TEST_F(HudTest, TheFuelBarTurnsOrangeAt50AndRedAt15) {
    GameManager& run = race();
    run.FuelVal = 0;
    const std::pair<float, std::string> cases[] = {{51, "green"}, {50, "orange"}, {16, "orange"}, {15, "red"}};
    for (const auto& [fuel, colour] : cases) {
        run.TotalFuel = fuel;
        play().wait(0.1);
        EXPECT_THAT(find_named("fuel_level")->get<Image>()->sprite.path(), testing::HasSubstr(colour)) << fuel;
    }
}

TEST_F(HudTest, ALongFallShowsItsHeightAndBothAirTimeRewards) {
    GameManager& run = race();
    play().wait(2);
    place_car(run.player->position().x, 50);
    EXPECT_NEAR(wait_until([this] { return play().shows("AIR TIME"); }), 1, 0.15);
    EXPECT_TRUE(find_named("fly_txt")->child(0).is_active());
    EXPECT_NEAR(wait_until([] { return play_GUI::Instance->wing_level_2->is_active(); }), 1, 0.15);
    EXPECT_THAT(play().texts(), testing::Contains(testing::AnyOf("GREAT!", "AWESOME!", "AMAZING!")));
}

} // namespace
} // namespace game
