#pragma once

#include "core/game.h"

namespace game {

/// Of its object's children, shows the one with the selected vehicle's index.
class car_preview final : public Component {
    void on_enable() override;
};

} // namespace game
