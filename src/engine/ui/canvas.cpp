#include "engine/ui/canvas.h"

#include "engine/render/screen.h"
#include "engine/scene/running.h"
#include "engine/scene/world.h"

namespace engine {

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(Mask);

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

} // namespace engine
