#pragma once

#include "core/game.h"

namespace game {

/// Destroys its object as soon as that is hidden.
class destroy_when_inactive final : public Component {
    void on_disable() override { destroy(object()); }
};

} // namespace game
