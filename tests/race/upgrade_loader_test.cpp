/*
 * Stores upgrade levels for one car, starts a race and checks the values that the car and the race
 * took from them.
 */
#include "core/stored_keys.h"
#include "race/car_controller.h"
#include "race/game_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

using UpgradeLoaderTest = GameTest;

TEST_F(UpgradeLoaderTest, EachUpgradeTakesTheLevelStoredForItsOwnKind) {
    constexpr int police = 2;
    const struct {
        int engine, speed, suspension, fuel;
        // Levels differ within a row, so a mixed-up key would show. Power fits 1200 + 80 per
        // level: 1280 at 1, 1840 at 8. Rotation falls as suspension rises, from 340 at 3 to 280 at
        // 6.
        float power, top_speed, rotation, fuel_time;
    } cases[] = {{1, 3, 6, 8, 1280, 26.6f, 280, 0.26f}, {8, 6, 3, 1, 1840, 30.2f, 340, 0.12f}};
    for (const auto& row : cases) {
        SCOPED_TRACE(fmt::format("{} {} {} {}", row.engine, row.speed, row.suspension, row.fuel));
        // Gives each row a game of its own; the levels must be stored before `start()`, so that
        // the race loads with them.
        quit();
        options.game.scene = "Level0";
        play();
        using namespace stored_keys;
        settings::set_int(selected_car, police);
        settings::set_int(indexed(engine_prefix, police), row.engine);
        settings::set_int(indexed(speed_prefix, police), row.speed);
        settings::set_int(indexed(suspension_prefix, police), row.suspension);
        settings::set_int(indexed(fuel_prefix, police), row.fuel);
        play().start();
        play().wait(0.5);
        const CarController& car = *CarController::Instance;
        EXPECT_EQ(car.motorPower, row.power);
        EXPECT_NEAR(car.maxSpeed, row.top_speed, 1e-4f);
        EXPECT_NEAR(car.RotateForce_for_MASS_10, row.rotation, 1e-3f);
        EXPECT_NEAR(GameManager::Instance->FuelTime, row.fuel_time, 1e-5f);
    }
}

} // namespace
} // namespace game
