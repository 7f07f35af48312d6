#pragma once

#include "engine/ui/control.h"

#include <optional>

namespace engine {

/// Lets drags move its child `content` sideways. Content that leaves a gap at an end springs back. Add a `Mask` to
/// clip it.
class ScrollView final : public Control {
public:
    Ref<Object> content;
    /// The content glides on after a drag.
    bool inertia = true;
    /// Without this, the content stays wherever it is put.
    bool spring_back = true;

    static void describe(Schema<ScrollView>& schema);

    void stop_movement() { velocity_ = 0; }
    bool takes_drags() const override { return true; }

private:
    struct Drag {
        float pointer_x = 0;
        float content_x = 0;
    };

    void on_drag_begin(const Pointer& pointer) override;
    void on_drag(const Pointer& pointer) override;
    void on_drag_end(const Pointer&) override { drag_.reset(); }
    void on_disable() override { stop_movement(); }
    void late_update() override;

    float local_x(const Pointer& pointer) const;
    /// How far past an end the content would be at `x`.
    float overshoot(float x) const;
    void move_content(float x);

    std::optional<Drag> drag_;
    float velocity_ = 0;
    float last_x_ = 0;
};

} // namespace engine
