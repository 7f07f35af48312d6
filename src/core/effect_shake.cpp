/*
 * Tilts its object by one degree a beat and turns round beyond the limit, until the duration is
 * over.
 */
#include "core/effect_shake.h"

namespace game {

REGISTER_COMPONENT(effect_shake);

void effect_shake::describe(Schema<effect_shake>& schema) {
    beat_effect::describe(schema);
    schema.field("direction_left", &effect_shake::direction_left);
    schema.field("ROTATION_Z_MAX", &effect_shake::ROTATION_Z_MAX);
}

void effect_shake::update() {
    if (take_beat()) rock();
    if (elapsed() <= time_duration) return;
    object().set_local_angles({});
    destroy(this);
}

void effect_shake::rock() {
    const float side = direction_left ? 1 : -1;
    object().set_local_angle(object().local_angle() + side);
    // Maps the angle to -180 to 180, so that 359 counts as -1. Multiplied by the side, one
    // comparison serves both directions.
    const float tilt = std::remainder(object().local_angle(), 360.0f);
    if (tilt * side > ROTATION_Z_MAX) direction_left = !direction_left;
}

} // namespace game
