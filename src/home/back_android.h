#pragma once

#include "core/game.h"

namespace game {

/// Lets the back key close its object's popup, or else destroy its object.
class back_android final : public Component {
    void update() override;
};

} // namespace game
