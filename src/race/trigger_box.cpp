/*
 * Measures the box around a subtree's colliders, and lays a trigger box over such an area.
 */
#include "race/trigger_box.h"

#include "engine/physics/collider.h"

namespace game {

Rect collider_bounds(const Object& root) {
    const std::vector<Ref<Collider>> colliders = root.get_all_below<Collider>();
    if (colliders.empty()) return {};
    // Starts as a point at the first collider, so the union grows from there.
    Rect bounds = Rect::around(colliders.front()->object().position().xy(), {});
    for (const Ref<Collider>& collider : colliders) bounds = bounds.including(collider->bounds());
    return bounds;
}

void fit_trigger_box(BoxCollider& box, const Rect& bounds) {
    box.set_trigger(true);
    box.set_size(bounds.size());
    // A box at (10, 0) covering bounds centred on (12, 3) gets the offset (2, 3).
    box.set_offset(bounds.center() - box.object().position().xy());
}

} // namespace game
