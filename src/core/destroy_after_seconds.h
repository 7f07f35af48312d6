#pragma once

#include "core/game.h"

namespace game {

/// Destroys its object once `seconds_wait` of game time have passed.
class destroy_after_seconds final : public Component {
public:
    float seconds_wait = 1;

    static void describe(Schema<destroy_after_seconds>& schema);

private:
    void start() override { run(expire()); }

    Routine expire();
};

} // namespace game
