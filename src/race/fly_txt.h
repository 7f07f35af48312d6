#pragma once

#include "core/game.h"

namespace game {

/// Shows the car's height on its object's label, with its first child, during a high flight.
class fly_txt final : public Component {
private:
    void on_enable() override;
    void update() override;

    void set_shown(bool is_shown);
};

} // namespace game
