#pragma once

#include "core/game.h"

namespace game {

/// Turns a coin about its upright axis in steps, and rests after each full turn.
class coin_rotator final : public Component {
public:
    float angle_rotate = 60;
    float time_beat = 0.3f;

    static void describe(Schema<coin_rotator>& schema);

private:
    void start() override;
    void update() override;

    float time = 0;
    int count = 0;
};

} // namespace game
