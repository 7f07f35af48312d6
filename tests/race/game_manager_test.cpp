/*
 * Runs whole races and checks how each one ends, by a flag, a crash or an empty tank, and what it
 * leaves in the settings, the HUD and the result. A test starts with race(), which hands back the
 * GameManager of the run, forces an ending with pass_flags, crash or a nearly empty TotalFuel, and
 * then lets game time pass with wait, wait_until or a script. Stars and the best distance are read
 * back from the settings of the first map, whose keys end in 0.
 */
#include "race/race_test.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "home/vip_controller.h"
#include "race/game_over_gui.h"
#include "race/game_play_controller.h"
#include "race/goals_obj.h"
#include "race/play_gui.h"

namespace game {
namespace {

// Handed to wait_until as its condition, so it takes no arguments. The result counts as shown from
// the moment its Instance is set.
bool has_result() {
    return static_cast<bool>(game_over_GUI::Instance);
}

TEST_F(RaceTest, AimsForTheFirstStarNotYetEarned) {
    struct Case {
        int stored, goal;
    };
    // The goal stays within 1 to 3: three stored stars still aim for the third flag, and -4 is
    // treated as none.
    for (const auto [stored, goal] : {Case{0, 1}, {1, 2}, {2, 3}, {3, 3}, {-4, 1}}) {
        SCOPED_TRACE(stored);
        play();
        // Stored before race(), since the run picks its flags by the count that it finds.
        GameManager::set_level_stars(0, stored);
        GameManager& run = race();
        // Flags already earned are switched off. With a goal of 2 the first is inactive and the
        // second active.
        EXPECT_EQ(run.finish_point_1_star->is_active(), goal == 1);
        EXPECT_EQ(run.finish_point_2_star->is_active(), goal <= 2);
        const auto banner_stars = find_of_type<goals_obj>()->stars_container->children();
        EXPECT_EQ(std::ranges::count_if(banner_stars, &Object::is_active), goal);

        // One flag short of the goal must not end the run. For a goal of 1 the argument is 0.
        pass_flags(goal - 1);
        play().wait(0.1);
        EXPECT_FALSE(has_result());
        pass_flags(goal);
        play().wait(0.1);
        EXPECT_TRUE(has_result());
        EXPECT_EQ(settings::get_int("level_stars0"), goal);
        quit();
    }
}

TEST_F(RaceTest, AStoredMapThatDoesNotExistCountsAsTheFirst) {
    script("set SelectedLevel int 99");
    race();
    pass_flags(1);
    // The star arrives under the key of map 0, which shows that index 99 fell back to the first
    // map.
    script("wait 0.1\n expect setting level_stars0 1");
}

TEST_F(RaceTest, ACrashFollowsItsTimeline) {
    GameManager& run = race();
    crash();
    // wait_until returns the seconds it waited, so each time counts from the step before: the car
    // goes at 0.5, the result comes at 1.5, the camera sets off at 4.5 and is over the wreck at 6.
    EXPECT_NEAR(wait_until([&] { return !run.player->is_active(); }), 0.5, 0.05);
    // The tag now leads to the wreck, which has another parent than the player: the wreck's wheels
    // are hidden while the car's own stay.
    const Ref<Object> wreck = find_with_tag("Car");
    EXPECT_FALSE(wreck->parent()->find("Wheels")->is_active());
    EXPECT_TRUE(run.player->parent()->find("Wheels")->is_active());

    EXPECT_NEAR(wait_until(has_result), 1, 0.05);
    EXPECT_NEAR(wait_until([] { return GameManager::IsMoveCarCenter; }), 3, 0.05);
    EXPECT_NEAR(
        wait_until([&] { return std::abs(Camera::main()->object().position().x - wreck->position().x) < 0.5f; }), 1.5,
        0.05);
    EXPECT_TRUE(play().shows("DRIVER DOWN"));
    EXPECT_EQ(GameManager::count_play_finish(), 1);
}

TEST_F(RaceTest, SlidingPastTheFlagOrRunningDryAfterACrashChangesNothing) {
    GameManager& run = race();
    crash();
    // Both come before the result of the crash is due, so either could start an ending of its own.
    pass_flags(1);
    run.TotalFuel = 0;
    play().wait(5);
    EXPECT_EQ(find_all_of_type<game_over_GUI>().size(), 1U);
    EXPECT_TRUE(play().shows("DRIVER DOWN"));
    EXPECT_EQ(GameManager::count_play_finish(), 1);
    EXPECT_EQ(GameManager::get_level_stars(0), 0);
    EXPECT_FALSE(GameManager::is_fist_time_win());
}

TEST_F(RaceTest, TheLastFuelTickOrACrashAfterAWinChangesNothing) {
    GameManager& run = race();
    pass_flags(1);
    wait_until(has_result);
    run.TotalFuel = 0;
    // Plays a crash by hand after the win: the flag is set first, then the sequence is started.
    run.isDead = true;
    run.StartDead();
    play().wait(5);
    EXPECT_EQ(find_all_of_type<game_over_GUI>().size(), 1U);
    EXPECT_EQ(GameManager::count_play_finish(), 1);
}

TEST_F(RaceTest, ACrashDoesNotEndTheRaceThatIsRetriedAtOnce) {
    race();
    crash();
    // The pause opens 0.6 s after the crash, before the result is due at 1.5 s. The 3 s after the
    // retry outlast that time, so a result left over from the old run would show.
    script("wait 0.6\n key escape\n wait 0.6\n tap \"RETRY\"\n wait 3");
    EXPECT_FALSE(has_result());
    EXPECT_EQ(GameManager::count_play_finish(), 0);
}

TEST_F(RaceTest, TheDistanceToACrashIsKeptByAPlayerWhoLeavesAtOnce) {
    race();
    place_car(40, 2);
    crash();
    const int reached = game_play_controller::distance;
    // A distance still near 0 could match the stored one without anything having been saved.
    ASSERT_GT(reached, 30);
    script("wait 0.1\n key escape\n wait 0.3\n tap \"EXIT\"\n wait 2");
    EXPECT_FALSE(has_result());
    EXPECT_EQ(settings::get_int("BestDistance0"), reached);
}

TEST_F(RaceTest, AnEmptyTankStopsTheCarAndLeavesTheCamera) {
    GameManager& run = race();
    script("press gas_btn\n wait 1");
    // A last drop instead of none, so that the run drains it and sets fuelFinished itself. The 0.5
    // s to the result count from there.
    run.TotalFuel = 0.1f;
    wait_until([&] { return run.fuelFinished; });
    const float x = run.player->position().x;
    EXPECT_NEAR(wait_until(has_result), 0.5, 0.05);
    play().wait(6);
    // The gas is still held down, yet the car may not get further than 0.2 in 6 s.
    EXPECT_NEAR(run.player->position().x, x, 0.2f);
    EXPECT_FALSE(GameManager::IsMoveCarCenter);
    EXPECT_EQ(settings::get_int("BestDistance0"), static_cast<int>(run.player->position().x));
}

TEST_F(RaceTest, ACarThatRunsDryInTheAirComesToRestOnTheRoadBeforeTheResult) {
    GameManager& run = race();
    place_car(60, 12);
    run.TotalFuel = 0.1f;
    wait_until([&] { return run.fuelFinished; });
    wait_until(has_result);
    const Object& wheels = *run.player->parent()->find("Wheels");
    for (const Ref<CircleCollider>& wheel : wheels.get_all_below<CircleCollider>()) {
        // The radius is in the wheel's own units, so its scale brings it to the world's, with abs
        // for a mirrored wheel. The centre of a wheel at rest lies one radius above the road; 0.2
        // is slack.
        const float radius = wheel->radius() * std::abs(wheel->object().local_scale().x);
        EXPECT_LT(cast_ray(wheel->object().position().xy(), {0, -1}, 100).distance, radius + 0.2f)
            << wheel->object().name;
    }
    const float x = run.player->position().x;
    play().wait(3);
    // Compared exactly, since the car must not creep at all behind the result.
    EXPECT_EQ(run.player->position().x, x);
    EXPECT_TRUE(play().shows("OUT OF FUEL"));
}

TEST_F(RaceTest, TheHudTheResultAndTheRecordGiveOneDistanceWhichStopsWithTheRun) {
    struct Ending {
        const char* name;
        float height;
        std::function<void()> end;
    };
    // Looks up manager() when it is called, as the race it ends has not begun while the table is
    // built.
    const auto run_dry = [] { manager().TotalFuel = 0.1f; };
    const Ending endings[] = {
        {"win", 1.5f, [] { pass_flags(1); }},
        {"crash", 1.5f, [this] { crash(); }},
        {"empty tank", 1.5f, run_dry},
        {"empty tank in the air", 12, run_dry},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        GameManager& run = race();
        // Well past a half, where rounding and counting whole metres part.
        place_car(60.8f, ending.height);
        ending.end();
        wait_until(has_result);
        // The HUD's text is what the others are held against. A car that ends at 60.8 gives 60m,
        // where rounding would give 61m.
        const std::string shown = play_GUI::Instance->distance_txt->text;
        EXPECT_EQ(game_over_GUI::Instance->distance_txt->text, shown);
        EXPECT_EQ(fmt::format("{}m", settings::get_int("BestDistance0")), shown);
        EXPECT_EQ(shown, fmt::format("{}m", std::floor(run.player->position().x)));

        // The car, or its wreck, moved on behind the result.
        run.player->set_position(run.player->position() + Vec3{3, 0});
        // Time for a HUD that still followed the car to add the 3 m.
        play().wait(1);
        EXPECT_EQ(play_GUI::Instance->distance_txt->text, shown);
        EXPECT_EQ(game_play_controller::distance, settings::get_int("BestDistance0"));
        quit();
    }
}

TEST_F(RaceTest, BackingAwayFromTheStartDrivesNoDistanceHereOrOnTheMapsCard) {
    script("set BestDistance0 int -30");
    GameManager& run = race();
    // Behind the start the distance is held at 0. That is more than the stored -30, yet it must
    // not count as a record.
    place_car(-11);
    run.TotalFuel = 0.1f;
    wait_until(has_result);
    EXPECT_EQ(game_over_GUI::Instance->distance_txt->text, "0m");
    EXPECT_FALSE(game_play_controller::is_new_record);

    script("wait 3\n leave");
    EXPECT_TRUE(play().shows("0m"));
    EXPECT_FALSE(play().shows("-30m"));
}

TEST_F(RaceTest, AVipsTankNeverDrains) {
    play();
    VIP_controller::set_is_bought(true);
    EXPECT_EQ(race().TotalFuel, 100);
    EXPECT_TRUE(find_named("unlimited_fuel_img"));
}

TEST_F(RaceTest, TheGoalReminderCountsDownToTheNextFlag) {
    GameManager& run = race();
    play().wait(10);
    const float x = run.player->position().x;
    // The flag is set from where the car stands, so the number shown is the gap itself. At 17 the
    // reminder keeps silent.
    run.finish_point_1_star->set_position({x + 77, 0});
    play().frame();
    EXPECT_TRUE(play().shows("77m"));
    run.finish_point_1_star->set_position({x + 17, 0});
    play().frame();
    EXPECT_FALSE(play().shows("17m"));
}

TEST(RaceSpawning, GroupsOfCoinsKeepClearOfCanisters) {
    // The start that was meant and the one given back. 379, 400 and 404 all move on to 405, past
    // the canister at 400, while 378 and 407 are clear of it and stay. 790 moves to 805 in the
    // same way.
    const std::pair<float, float> cases[] = {{378, 378}, {379, 405}, {400, 405}, {404, 405}, {407, 407}, {790, 805}};
    for (const auto& [meant, start] : cases) EXPECT_EQ(GameManager::clear_of_canisters(meant), start) << meant;
}

} // namespace
} // namespace game
