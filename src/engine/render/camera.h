#pragma once

#include "engine/content/schema.h"

namespace engine {

/// How a camera maps the world to screen pixels at one moment.
struct Projection {
    Vec3 eye;
    Vec2 screen;
    /// Pixels per unit at a depth of one unit.
    Vec2 focal;

    Vec2 scale_at(float z) const { return focal / (z - eye.z); }
    bool sees(float z) const { return z - eye.z > 0.1f; }
    Vec2 to_screen(Vec3 world) const { return screen / 2 + (world - eye).xy() * scale_at(world.z); }
    /// From a space in the world to screen pixels, as seen at the depth of its origin.
    Affine to_screen(const Affine& world) const {
        const Vec2 scale = scale_at(world.origin.z);
        return {world.x_axis.xy() * scale, world.y_axis.xy() * scale, {}, to_screen(world.origin)};
    }
    /// The part of the plane at `z` that is on the screen.
    Rect view_at(float z) const { return Rect::around(eye.xy(), screen / scale_at(z)); }
};

/// A perspective camera that looks along +z. Viewport points run from (0, 0) at the lower left to (1, 1); the third
/// coordinate of a screen or viewport point is its depth in front of the camera.
class Camera final : public Component {
public:
    /// Vertical, in degrees. A screen narrower than 16:9 shows more above and below, not less at the sides.
    float field_of_view = 60;
    /// Width by height; 0 follows the screen.
    float aspect = 0;
    /// The gradient behind everything.
    Color sky_top{0, 0, 0, 1};
    Color sky_bottom{0, 0, 0, 1};

    static void describe(Schema<Camera>& schema);
    /// The first running camera, or none.
    static Ref<Camera> main();

    Projection projection() const;
    Vec3 world_to_screen(Vec3 world) const;
    Vec3 screen_to_world(Vec3 screen) const;
    Vec3 world_to_viewport(Vec3 world) const;
    Vec3 viewport_to_world(Vec3 viewport) const;

private:
    void on_enable() override;
    void on_disable() override;
};

} // namespace engine
