/*
 * Grows the object beat by beat to its peak, then shrinks it by the same step until it reaches 1.
 */
#include "core/effect_zoom_v1.h"

namespace game {
namespace {

/// The peak lies this far above `scale_end`, which is how the next beat knows to turn.
constexpr float overshoot = 0.001f;

} // namespace

REGISTER_COMPONENT(effect_zoom_v1);

void effect_zoom_v1::describe(Schema<effect_zoom_v1>& schema) {
    beat_effect::describe(schema);
    schema.field("scale_begin", &effect_zoom_v1::scale_begin);
    schema.field("scale_end", &effect_zoom_v1::scale_end);
}

void effect_zoom_v1::start() {
    begin_beats();
    // The whole way, up and back down, spread over the beats: from 1 to 1.2 and back is 0.4 in
    // all.
    amount_zoom = ((scale_end - 1) + (scale_end - scale_begin)) / amount_change();
    object().set_local_scale(scale_begin);
}

void effect_zoom_v1::update() {
    if (!take_beat()) return;
    const float scale = object().local_scale().x;
    // Stays set once the peak is passed, since the shrinking scale soon falls below `scale_end`
    // again.
    is_zoom_out = is_zoom_out || scale > scale_end;
    if (!is_zoom_out) {
        const float grown = scale + amount_zoom;
        return object().set_local_scale(grown > scale_end ? scale_end + overshoot : grown);
    }
    object().set_local_scale(std::max(scale - amount_zoom, 1.0f));
    if (scale - amount_zoom < 1) destroy(this);
}

} // namespace game
