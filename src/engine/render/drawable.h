#pragma once

#include "engine/content/schema.h"

namespace engine {

class Painter;
struct Projection;

/// Something in the world that is drawn: by layer, then by order, then from far to near.
class Drawable : public Component {
public:
    /// From back to front: "Background", "Default" (also for an empty or unknown name), "Foreground".
    std::string layer;
    int order = 0;

    template <class T>
    static void describe(Schema<T>& schema) {
        schema.field("layer", &Drawable::layer);
        schema.field("order", &Drawable::order);
    }

    int layer_rank() const;
    virtual void draw(Painter& painter, const Projection& view) = 0;

private:
    void on_enable() override;
    void on_disable() override;
};

/// Paints the main camera's sky and everything that it sees.
void paint_world(Painter& painter);
/// Paints, for a painter that only foresees, all that lies within a screen of what the main camera sees: what may come
/// into view before long.
void foresee_world(Painter& painter);

/// Draws a line in the world for this frame only, in the developer's view.
void draw_debug_line(Vec3 from, Vec3 to);

} // namespace engine
