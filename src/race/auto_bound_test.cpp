/*
 * Measures the parent's colliders once at start, so the box and the drawn diagonal keep those
 * bounds afterwards.
 */
#include "race/auto_bound_test.h"

#include "engine/physics/collider.h"
#include "engine/render/drawable.h"
#include "race/trigger_box.h"

namespace game {

REGISTER_COMPONENT(auto_bound_test);

void auto_bound_test::start() {
    // Measured before the new box is added, and only valid on an object with a parent.
    bounds_collider2D = collider_bounds(*object().parent());
    fit_trigger_box(object().add<BoxCollider>(), bounds_collider2D);
}

void auto_bound_test::update() {
    draw_debug_line(bounds_collider2D.min, bounds_collider2D.max);
}

} // namespace game
