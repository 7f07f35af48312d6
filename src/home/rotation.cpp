/*
 * Lowers the object's angle by one step when more than time_beat seconds have passed, at most once
 * per update, so a long frame is not caught up.
 */
#include "home/rotation.h"

namespace game {

REGISTER_COMPONENT(rotation);

void rotation::describe(Schema<rotation>& schema) {
    schema.field("time_beat", &rotation::time_beat);
    schema.field("rotation_step", &rotation::rotation_step);
}

void rotation::update() {
    if (now() - time <= time_beat) return;
    time = now();
    object().set_local_angle(object().local_angle() - rotation_step);
}

} // namespace game
