#pragma once

#include "playtest/playtest.h"

namespace game {

enum class DriveStyle { careful, flat_out };

struct DriveResult {
    /// "win", "crash", "fuel" or "none".
    std::string ending;
    float distance = 0;
    double seconds = 0;
    float longest_flight = 0;
};

/// Touches the two pedals, and nothing else, until an ending begins, the time is up or `is_done` says so after a frame,
/// and then lets go of them. Waits for a race that is still loading, and raises an `Error` when there is none.
DriveResult drive(Playtest& playtest, DriveStyle style, double seconds, const std::function<bool()>& is_done = {});

} // namespace game
