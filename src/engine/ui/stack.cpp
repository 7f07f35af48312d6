/*
 * Places active children one after another, measuring them all in a first pass and setting
 * positions in a second, so that the row or column is centred on 0.
 */
#include "engine/ui/stack.h"

#include "engine/ui/text.h"

namespace engine {

REGISTER_COMPONENT(Stack);

void Stack::describe(Schema<Stack>& schema) {
    schema.field("axis", &Stack::axis, {"row", "column"});
    schema.field("spacing", &Stack::spacing);
}

void Stack::arrange() {
    const bool is_row = axis == Axis::row;
    const auto length = [is_row](const Object& child) { return is_row ? child.layout.size.x : child.layout.size.y; };

    // Starts one spacing short because each child adds one: three children of 100 with spacing 10
    // make 320.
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
            // A column runs downwards from the top, hence the negated offset and the pivot counted
            // from the upper edge.
            position.y = -along - length(*child) * (1 - child->layout.pivot.y);
        }
        child->set_local_position(position);
        along += length(*child) + spacing;
    }
}

} // namespace engine
