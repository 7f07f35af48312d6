#pragma once

#include "engine/content/signal.h"
#include "engine/ui/control.h"

namespace engine {

/// A value along its object's width.
class Slider final : public Control {
public:
    float min = 0;
    float max = 1;
    bool interactable = true;
    /// Children, each optional: `fill` stretches from the left end to the value, and `handle` is anchored there.
    Ref<Object> fill;
    Ref<Object> handle;
    Signal on_change;

    static void describe(Schema<Slider>& schema);

    float value() const { return value_; }
    /// Held within the range. Sends no `on_change`; only the player does.
    void set_value(float value);
    bool takes_drags() const override { return interactable; }

private:
    void awake() override { set_value(value_); }
    void on_pointer_down(const Pointer& pointer) override { on_drag(pointer); }
    void on_drag(const Pointer& pointer) override;

    float value_ = 0;
};

/// Shows a part of a whole: its child `handle` covers the fraction `size` of the width, `value` of the way along.
class ScrollBar final : public Component {
public:
    Ref<Object> handle;
    float size = 0.2f;
    float value = 0;

    static void describe(Schema<ScrollBar>& schema);

private:
    void late_update() override;
};

} // namespace engine
