#pragma once

#include "race/game_manager.h"
#include "support/game_test.h"

namespace game {

/// A race on the first map with no ads. Its helpers place the car, so that nothing depends on the course's shape.
class RaceTest : public GameTest {
protected:
    RaceTest();

    /// Starts the game, if it has not started, and lets the car settle.
    GameManager& race();
    static GameManager& manager() { return *GameManager::Instance; }

    /// Sets the car down at rest, upright and `height` above the ground.
    static void place_car(float x, float height = 1.5f);
    /// Drops the car on its roof, and returns at the contact.
    void crash();
    /// Brings the flags up so close that the car has passed `stars` of them.
    static void pass_flags(int stars);
    /// Returns the seconds that it took; raises an `Error` when they pass `limit`.
    double wait_until(const std::function<bool()>& is_done, double limit = 10);
    /// Waits for the chest, opens it and collects the reward.
    void open_chest();
};

} // namespace game
