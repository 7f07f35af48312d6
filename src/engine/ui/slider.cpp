/*
 * Turns a number into anchors on child objects, so that layout moves them. The slider takes its
 * value from a press or drag and reports changes; the scroll bar only displays the numbers it
 * holds, and reads them again in its late update.
 */
#include "engine/ui/slider.h"

namespace engine {

REGISTER_COMPONENT(Slider);
REGISTER_COMPONENT(ScrollBar);

void Slider::describe(Schema<Slider>& schema) {
    schema.field("value", &Slider::value_);
    schema.field("min", &Slider::min);
    schema.field("max", &Slider::max);
    schema.field("interactable", &Slider::interactable);
    schema.field("fill", &Slider::fill);
    schema.field("handle", &Slider::handle);
    schema.field("on_change", &Slider::on_change);
}

void Slider::set_value(float value) {
    value_ = value > min ? std::min(value, max) : min;
    // An empty range would divide by zero, so it counts as fraction 0.
    const float fraction = max > min ? (value_ - min) / (max - min) : 0;
    if (fill) {
        fill->layout.anchor_min.x = 0;
        fill->layout.anchor_max.x = fraction;
    }
    if (handle) handle->layout.anchor_min.x = handle->layout.anchor_max.x = fraction;
}

void Slider::on_drag(const Pointer& pointer) {
    const Rect track = object().screen_rect();
    if (!interactable || track.is_empty()) return;
    const float before = value_;
    set_value(mix(min, max, (pointer.position.x - track.min.x) / track.size().x));
    // Compared after clamping, so dragging on beyond an end emits nothing more.
    if (value_ != before) on_change.emit(*this);
}

void ScrollBar::describe(Schema<ScrollBar>& schema) {
    schema.field("handle", &ScrollBar::handle);
    schema.field("size", &ScrollBar::size);
    schema.field("value", &ScrollBar::value);
}

void ScrollBar::late_update() {
    const float width = mix(0.0f, 1.0f, size);
    // Size 0.2 and value 0.5 give anchors 0.4 and 0.6; the handle travels only the 0.8 it leaves
    // free.
    handle->layout.anchor_min.x = mix(0.0f, 1 - width, value);
    handle->layout.anchor_max.x = handle->layout.anchor_min.x + width;
}

} // namespace engine
