/*
 * Turns pointer events into signals for a button that is held and let go, and clicks into signals
 * for that button and for a two-state switch.
 */
#include "engine/ui/button.h"

#include <utility>

namespace engine {

REGISTER_COMPONENT(Button);
REGISTER_COMPONENT(Toggle);

void Button::describe(Schema<Button>& schema) {
    schema.field("on_click", &Button::on_click);
    schema.field("on_press", &Button::on_press);
    schema.field("on_release", &Button::on_release);
    schema.field("keys", &Button::keys);
    schema.field("interactable", &Button::interactable);
    schema.field("tint_on_press", &Button::tint_on_press);
}

void Button::on_pointer_down(const Pointer&) {
    if (!interactable) return;
    is_held_ = true;
    on_press.emit(*this);
}

void Button::on_pointer_up(const Pointer&) {
    // Depends on the press, not on interactable: a button switched off while held still sends its
    // release, and a refused press sends none.
    if (std::exchange(is_held_, false)) on_release.emit(*this);
}

void Button::click() {
    if (interactable) on_click.emit(*this);
}

void Toggle::describe(Schema<Toggle>& schema) {
    // Set straight in the field, without set_on; awake then brings mark into line.
    schema.field("on", &Toggle::is_on_);
    schema.field("mark", &Toggle::mark);
    schema.field("on_change", &Toggle::on_change);
}

void Toggle::set_on(bool on) {
    is_on_ = on;
    if (mark) mark->set_active(on);
}

void Toggle::click() {
    set_on(!is_on_);
    on_change.emit(*this);
}

} // namespace engine
