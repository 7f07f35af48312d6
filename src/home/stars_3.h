#pragma once

#include "core/game.h"

namespace game {

/// A row of stars, which are its object's first three children.
class stars_3 final : public Component {
public:
    void set_stars(int stars);
};

} // namespace game
