#include "engine/ui/canvas.h"

#include "engine/render/screen.h"
#include "engine/scene/running.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace engine {

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(Mask);
REGISTER_COMPONENT(Stack);

void Canvas::describe(Schema<Canvas>& schema) {
    schema.field("order", &Canvas::order);
}

Ref<Canvas> Canvas::first() {
    // By the objects and not by `Running`, so that it is found by whatever awakes before it in the same scene.
    Ref<Canvas> lowest;
    for (const Ref<Canvas>& canvas : find_all_of_type<Canvas>())
        if (canvas->is_outermost() && (!lowest || canvas->order < lowest->order)) lowest = canvas;
    return lowest;
}

bool Canvas::is_outermost() const {
    const Ref<Object> parent = object().parent();
    return !parent || !parent->get_above<Canvas>();
}

void Canvas::fit_screen() {
    if (!is_outermost()) return;
    const Screen& screen = Screen::get();
    object().layout = {.size = screen.size / screen.layout_scale()};
    object().set_local_scale(screen.layout_scale());
    object().set_local_position(screen.size / 2);
}

void Canvas::on_enable() {
    Running<Canvas>::add(*this);
}

void Canvas::on_disable() {
    Running<Canvas>::remove(*this);
}

void Stack::describe(Schema<Stack>& schema) {
    schema.field("axis", &Stack::axis, {"row", "column"});
    schema.field("spacing", &Stack::spacing);
}

void Stack::arrange() {
    const bool is_row = axis == Axis::row;
    const auto length = [is_row](const Object& child) { return is_row ? child.layout.size.x : child.layout.size.y; };

    float total = -spacing;
    for (const auto& child : object().child_list()) {
        if (!child->is_active()) continue;
        if (const Ref<Text> text = child->get<Text>()) text->fit_width();
        total += length(*child) + spacing;
    }

    float along = -total / 2;
    for (const auto& child : object().child_list()) {
        if (!child->is_active()) continue;
        Vec3 position = child->local_position();
        if (is_row) {
            position.x = along + length(*child) * child->layout.pivot.x;
        } else {
            position.y = -along - length(*child) * (1 - child->layout.pivot.y);
        }
        child->set_local_position(position);
        along += length(*child) + spacing;
    }
}

} // namespace engine
