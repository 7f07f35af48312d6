/*
 * Looks the target up by its tag until it is found, then in each late update turns its speed into
 * a viewing depth and moves the camera so that the target sits at the chosen point of the screen
 * at that depth. The zoom only changes the depth, so it has to run before the move that uses it.
 */
#include "race/smooth_follow_2d.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "race/game_manager.h"

namespace game {
namespace {

// Drawing back is quick and closing in is slow, so that the picture does not pump with every hill.
constexpr float draw_back_seconds = 0.15f;
constexpr float close_in_seconds = 3;
constexpr float easing_seconds = 0.4f;

// Closes the share 1 - e^(-dt / lag) of the gap, so the pace does not depend on the frame rate:
// about 63% is closed after one lag.
float approach(float value, float goal, float lag_seconds) {
    return mix(value, goal, 1 - std::exp(-delta_time() / lag_seconds));
}

} // namespace

REGISTER_COMPONENT(SmoothFollow2D);

void SmoothFollow2D::describe(Schema<SmoothFollow2D>& schema) {
    schema.field("targetTag", &SmoothFollow2D::targetTag);
    schema.field("position", &SmoothFollow2D::position);
    schema.field("seconds_ahead", &SmoothFollow2D::seconds_ahead);
    schema.field("furthest_zoom", &SmoothFollow2D::furthest_zoom);
}

void SmoothFollow2D::late_update() {
    const Camera& camera = *get<Camera>();
    if (!target) {
        target = find_with_tag(targetTag);
        if (!target) return;
        // All three start from the depth the scene was set up with, so the first frame does not
        // jump.
        nearest_depth = wanted_depth = depth = camera.world_to_viewport(target->position()).z;
    }
    if (GameManager::IsMoveCarCenter) return;

    zoom();
    const Vec3 held_point = camera.viewport_to_world({position, depth});
    // Shifting the camera by the gap between the target and the held point brings the two
    // together.
    object().set_position(object().position() + (target->position() - held_point));
}

void SmoothFollow2D::zoom() {
    const Ref<RigidBody> body = target->get<RigidBody>();
    if (!body || !body->is_running()) return;

    const Projection view = get<Camera>()->projection();
    // Road visible ahead of the target for each unit of depth; with the target at 0.3, that is 70%
    // of the view's width.
    const float road_per_depth = (1 - position.x) * view.screen.x / view.focal.x;
    // A car at 20 needs 20 * 1.6 = 32 of road in view. One that stands or rolls back gets the
    // nearest depth.
    const float needed =
        std::clamp(body->velocity().x * seconds_ahead / road_per_depth, nearest_depth, nearest_depth * furthest_zoom);
    wanted_depth = approach(wanted_depth, needed, needed > wanted_depth ? draw_back_seconds : close_in_seconds);
    depth = approach(depth, wanted_depth, easing_seconds);
}

} // namespace game
