#pragma once

#include "core/game.h"

namespace game {

/// A developer's aid: fits a new trigger box around its parent's colliders, and draws that box's diagonal.
class auto_bound_test final : public Component {
private:
    void start() override;
    void update() override;

    Rect bounds_collider2D;
};

} // namespace game
