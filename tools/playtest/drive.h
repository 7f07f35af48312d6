#pragma once

#include "playtest/playtest.h"

namespace game {

/// `reverse` holds the brake throughout; `still` touches nothing, and goes on watching after the run has ended.
enum class DriveStyle { careful, flat_out, reverse, still };

struct DriveResult {
    /// "win", "crash", "fuel" or "none".
    std::string ending;
    float distance = 0;
    double seconds = 0;
    float longest_flight = 0;
    /// Those of its finish flags that the car has passed, as the race counts them.
    int stars = 0;
    /// In metres: how far a wheel has been inside the ground, at the worst, while the run lasted.
    float deepest_sink = 0;
    /// The chassis's fastest movement in metres a second, once it has had three seconds to settle; only when
    /// standing still.
    float largest_shake = 0;
    /// Some part of the car, or of its wreck, got past a wall at either end of the course or fell through the ground.
    bool left_course = false;
};

/// Touches the two pedals, and nothing else, until an ending begins, the time is up or `is_done` says so after a frame,
/// and then lets go of them. Waits for a race that is still loading, and raises an `Error` when there is none.
DriveResult drive(Playtest& playtest, DriveStyle style, double seconds, const std::function<bool()>& is_done = {});

} // namespace game
