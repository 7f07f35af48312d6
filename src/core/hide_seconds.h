#pragma once

#include "core/game.h"

namespace game {

/// Scales its object to nothing for `seconds_wait`, then pops it in silently and removes itself.
class hide_seconds final : public Component {
public:
    float seconds_wait = 1;

    static void describe(Schema<hide_seconds>& schema);

private:
    void start() override { run(hide()); }

    Routine hide();
};

} // namespace game
