#include "race/car_controller.h"
#include "race/gauge.h"
#include "race/play_gui.h"
#include "race/race_test.h"

namespace game {
namespace {

using Dials = RaceTest;

/// How far the needle is turned from where that share of a half turn clockwise would put it.
float needle_off(const Ref<gauge>& dial, float share) {
    return std::remainder(dial->object().find("needle")->local_angle() + 180 * share, 360.0f);
}

TEST_F(Dials, TheNeedlesFollowTheEngineAndTheTank) {
    GameManager& run = race();
    const play_GUI& hud = *play_GUI::Instance;
    script("press gas_btn\nwait 3");
    const float revs = CarController::Instance->RPM_percent();
    ASSERT_GT(revs, 0.3f);
    EXPECT_NEAR(needle_off(hud.gauge_speed, revs), 0, 1);

    for (const float fuel : {40.0f, 5.0f}) {
        run.TotalFuel = fuel;
        play().wait(run.FuelTime * 1.5);
        EXPECT_NEAR(needle_off(hud.gauge_fuel, run.TotalFuel / 100), 0, 1e-3f) << fuel;
    }
}

} // namespace
} // namespace game
