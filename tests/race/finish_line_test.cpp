#include "engine/physics/rigid_body.h"
#include "race/game_over_gui.h"
#include "race/race_test.h"

namespace game {
namespace {

using FinishLine = RaceTest;

TEST_F(FinishLine, ACarHasReachedAFlagOnceAllOfItHasPassedIt) {
    struct Case {
        int stars_before;
        /// From the car's middle to each flag.
        float flags[3];
        bool is_finished;
        int stars;
    };
    // The car stops where it wins, which must not be with the pole through it.
    const Case cases[] = {
        {0, {0, 30, 60}, false, 0},   {0, {-2, 30, 60}, false, 0}, {0, {-4, 30, 60}, true, 1},
        {1, {-30, -2, 30}, false, 1}, {1, {-30, -4, 30}, true, 2}, {2, {-60, -30, -4}, true, 3},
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

} // namespace
} // namespace game
