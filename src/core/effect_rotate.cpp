/*
 * Adds an equal part of the turn on each beat, as timed by beat_effect, until the end angle is
 * passed.
 */
#include "core/effect_rotate.h"

namespace game {

REGISTER_COMPONENT(effect_rotate);

void effect_rotate::describe(Schema<effect_rotate>& schema) {
    beat_effect::describe(schema);
    schema.field("angle_begin", &effect_rotate::angle_begin);
    schema.field("angle_end", &effect_rotate::angle_end);
    schema.field("is_reverse", &effect_rotate::is_reverse);
}

void effect_rotate::start() {
    begin_beats();
    object().set_angle(angle_begin);
}

void effect_rotate::update() {
    if (!take_beat()) return;
    // Negative when `angle_end` is the smaller one, which is the case `is_reverse` has to be set
    // for.
    object().set_angle(object().angle() + (angle_end - angle_begin) / amount_change());
    if (is_reverse ? object().angle() < angle_end : object().angle() > angle_end) destroy(this);
}

} // namespace game
