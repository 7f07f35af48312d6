#pragma once

#include "core/game.h"

namespace game {

/// Makes its object's button destroy the object's parent.
class close_btn final : public Component {
    void start() override;
};

} // namespace game
