#pragma once

#include "core/game.h"

namespace game {

/// Turns its object clockwise, a step a beat.
class rotation final : public Component {
public:
    float time_beat = 0.1f;
    /// In degrees.
    float rotation_step = 1;

    static void describe(Schema<rotation>& schema);

private:
    void start() override { time = now(); }
    void update() override;

    float time = 0;
};

} // namespace game
