#pragma once

#include "core/game.h"

namespace game {

/// Slows the game down for `time_slow` seconds of that slowed time, and removes itself.
class effect_slow final : public Component {
public:
    /// The time scale. At 0 the wait never ends.
    float slow_percent = 0;
    float time_slow = 1;

    static void describe(Schema<effect_slow>& schema);

private:
    void start() override { run(slow_down()); }

    Routine slow_down();
};

} // namespace game
