#pragma once

#include "core/game.h"

namespace engine {
class BoxCollider;
}

namespace game {

/// Around every collider of `root` and its descendants, in the world. Empty when there is none.
Rect collider_bounds(const Object& root);
/// Makes `box` a trigger that covers `bounds`. Its object must be upright.
void fit_trigger_box(BoxCollider& box, const Rect& bounds);

} // namespace game
