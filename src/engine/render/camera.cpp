/*
 * Turns a camera's settings and its object's position into a `Projection`, and converts points
 * between world, screen and viewport through it. Each conversion works the projection out afresh,
 * so a moved object or a resized screen shows in the next call. Enabling and disabling keep up the
 * list whose first entry `main` returns.
 */
#include "engine/render/camera.h"

#include "engine/render/screen.h"
#include "engine/scene/running.h"

namespace engine {

REGISTER_COMPONENT(Camera);

void Camera::describe(Schema<Camera>& schema) {
    schema.field("field_of_view", &Camera::field_of_view);
    schema.field("aspect", &Camera::aspect);
    schema.field("sky_top", &Camera::sky_top);
    schema.field("sky_bottom", &Camera::sky_bottom);
}

Ref<Camera> Camera::main() {
    const std::vector<Camera*>& cameras = Running<Camera>::all();
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::on_enable() {
    Running<Camera>::add(*this);
}

void Camera::on_disable() {
    Running<Camera>::remove(*this);
}

Projection Camera::projection() const {
    const Screen& screen = Screen::get();
    const float height = Screen::layout_size.y * screen.layout_scale();
    // With no aspect set, both axes share one span, so pixels stay square. A span of 1080 pixels
    // at 60 degrees gives 1080 / (2 * 0.577), about 935 pixels a unit at a depth of one.
    const Vec2 span = aspect > 0 ? Vec2{screen.size.x / aspect, screen.size.y} : Vec2{height, height};
    return {object().position(), screen.size, span / (2 * std::tan(to_radians(field_of_view / 2)))};
}

Vec3 Camera::world_to_screen(Vec3 world) const {
    const Projection view = projection();
    return {view.to_screen(world), world.z - view.eye.z};
}

Vec3 Camera::screen_to_world(Vec3 screen) const {
    const Projection view = projection();
    // Undoes `Projection::to_screen`; a depth of 0 gives the eye itself, whatever the pixel.
    return view.eye + Vec3((screen.xy() - view.screen / 2) * screen.z / view.focal, screen.z);
}

Vec3 Camera::world_to_viewport(Vec3 world) const {
    const Vec3 screen = world_to_screen(world);
    return {screen.xy() / screen_size(), screen.z};
}

Vec3 Camera::viewport_to_world(Vec3 viewport) const {
    return screen_to_world({viewport.xy() * screen_size(), viewport.z});
}

} // namespace engine
