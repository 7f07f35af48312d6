#pragma once

#include "engine/content/schema.h"

namespace engine {

/// The root of a tree of UI objects, which it makes cover the screen. Inside another canvas it only gives its subtree
/// a place of its own in the order. Higher orders are drawn later and are touched first.
class Canvas final : public Component {
public:
    int order = 0;

    static void describe(Schema<Canvas>& schema);
    /// The outermost canvas of the lowest order, which is the scene's own. None when there is no canvas.
    static Ref<Canvas> first();

    bool is_outermost() const;
    void fit_screen();

private:
    void awake() override { fit_screen(); }
    void on_enable() override;
    void on_disable() override;
};

/// Hides whatever its descendants have outside its object's rectangle, from the eye and from touches.
class Mask final : public Component {};

} // namespace engine
