#pragma once

#include "engine/content/schema.h"

namespace engine {

/// Lines the active children up in a row or a column, centred in its object's rectangle.
class Stack final : public Component {
public:
    enum class Axis { row, column };

    Axis axis = Axis::row;
    float spacing = 0;

    static void describe(Schema<Stack>& schema);
    void arrange();

private:
    void on_enable() override { arrange(); }
    void late_update() override { arrange(); }
};

} // namespace engine
