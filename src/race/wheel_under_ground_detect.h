#pragma once

#include "core/game.h"

namespace game {

/// On a trigger copy of a wheel, beneath that wheel. Lifts it back when it meets the ground from below.
class wheel_under_ground_detect final : public Component {
private:
    void update() override;
    void on_trigger_enter(Collider& other) override;
};

} // namespace game
