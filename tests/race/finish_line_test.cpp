#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "playtest/drive.h"
#include "race/finish_flag.h"
#include "race/game_over_gui.h"
#include "race/race_test.h"
#include "support/content_counts.h"
#include "support/driving_test.h"

namespace game {
namespace {

using FinishLine = RaceTest;

TEST_F(FinishLine, ACarLevelWithAFlagHasReachedIt) {
    struct Case {
        int stars_before;
        /// From the car to each flag.
        float flags[3];
        bool is_finished;
        int stars;
    };
    const Case cases[] = {
        {0, {0, 30, 60}, true, 1},
        {0, {0.01f, 30, 60}, false, 0},
        {1, {-30, 0, 30}, true, 2},
        {2, {-60, -30, 0}, true, 3},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(fmt::format("aiming for {}, the flags {} {} {} away", row.stars_before + 1, row.flags[0],
                                 row.flags[1], row.flags[2]));
        play();
        GameManager::set_level_stars(0, row.stars_before);
        GameManager& run = race();
        // Held where it is, so that it is exactly level with a flag.
        for (const Ref<RigidBody>& part : run.player->parent()->get_all_below<RigidBody>())
            part->set_type(RigidBody::Type::fixed);
        play().wait(0.1);
        const float x = run.player->position().x;
        int flag = 0;
        for (const Ref<Object>& point : {run.finish_point_1_star, run.finish_point_2_star, run.finish_point_3_star})
            point->set_position({x + row.flags[flag++], point->position().y});
        play().wait(0.1);
        EXPECT_EQ(static_cast<bool>(game_over_GUI::Instance), row.is_finished);
        EXPECT_EQ(GameManager::get_level_stars(0), row.is_finished ? row.stars : row.stars_before);
        quit();
    }
}

// The car stops dead where it wins, and stands there behind the result.
class EveryVehicleAtTheFlag : public DrivingTest, public testing::WithParamInterface<int> {
protected:
    static Object& first_flag() { return *race().finish_point_1_star; }

    /// From the drawn pole and its foot to the rearmost drawn part of the car, or of what else it is.
    static float lead_over_pole() {
        float rear = std::numeric_limits<float>::infinity();
        for (const Ref<SpriteRenderer>& part : vehicle().get_all_below<SpriteRenderer>())
            rear = std::min(rear, part->bounds().min.x);
        return rear - first_flag().get<FinishFlag>()->pole->get<SpriteRenderer>()->bounds().max.x;
    }
};
INSTANTIATE_TEST_SUITE_P(Garage, EveryVehicleAtTheFlag, testing::Range(0, vehicles_in_content()));

TEST_P(EveryVehicleAtTheFlag, WinsAsItReachesTheFlagClearOfThePole) {
    start_race(GetParam());
    first_flag().set_position({body().position().x + 30, 0});
    const DriveResult result = drive(play(), DriveStyle::flat_out, 20);
    ASSERT_EQ(result.ending, "win");
    // Counted where it stopped, which is less than a physics step past the flag.
    EXPECT_GE(result.distance, 30);
    EXPECT_LE(result.distance, 31);
    EXPECT_GT(lead_over_pole(), 0);
}

TEST_P(EveryVehicleAtTheFlag, StopsClearOfThePoleHoweverItIsTurned) {
    for (const float turn : {-50.0f, 50.0f}) {
        SCOPED_TRACE(fmt::format("turned by {}", turn));
        start_race(GetParam());
        // Held in the air, as if it came down on the flag from a jump.
        const Vec2 from = body().position().xy();
        const Vec2 centre = from + Vec2{0, 3};
        for (const Ref<RigidBody>& part : vehicle().get_all_below<RigidBody>()) {
            part->set_type(RigidBody::Type::fixed);
            Object& moved = part->object();
            moved.set_position(centre + (moved.position().xy() - from).rotated(turn));
            moved.set_angle(moved.angle() + turn);
        }
        play().frame();
        first_flag().set_position({body().position().x, 0});
        play().frame();
        ASSERT_TRUE(race().Finished);
        EXPECT_GT(lead_over_pole(), 0);
    }
}

} // namespace
} // namespace game
