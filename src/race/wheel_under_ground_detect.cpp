/*
 * Keeps a wheel's trigger copy centred on the wheel, and raises the wheel by 0.7 when the copy
 * enters ground with none found beneath it.
 */
#include "race/wheel_under_ground_detect.h"

#include "core/analytics_v3.h"
#include "core/helper.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "race/course_tags.h"

namespace game {
namespace {

constexpr float ray_length = 1000;
constexpr Vec3 lift{0, 0.7f};

} // namespace

REGISTER_COMPONENT(wheel_under_ground_detect);

void wheel_under_ground_detect::update() {
    object().set_local_position({});
}

void wheel_under_ground_detect::on_trigger_enter(Collider& other) {
    if (other.object().tag != ground_tag) return;
    // A positive distance means something still lies below within 1000 units, so this was an
    // ordinary touch from above.
    if (cast_ray(object().position().xy(), {0, -1}, ray_length).distance > 0) return;

    Object& wheel = *object().parent();
    helper::LOG_EDITOR("FIX WHEEL UNDER GROUND: " + object().name);
    // The wheel needs two ancestors, as the event carries the name of the upper one.
    analytics_v3::log("FIX_WHEEL_UNDER_GROUND", object().name, wheel.parent()->parent()->name);
    wheel.set_position(wheel.position() + lift);
}

} // namespace game
