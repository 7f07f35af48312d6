#pragma once

#include "core/game.h"

namespace game {

/// On a child of the race manager's object. Starts the car's engine sound, if sound effects are on.
class SettingsLoader final : public Component {
private:
    void start() override { run(set_up_sound()); }

    Routine set_up_sound();
};

} // namespace game
