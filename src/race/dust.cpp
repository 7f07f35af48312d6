/*
 * Colours a wheel's dust to suit the map and places it where the wheel meets the ground. DustTrail
 * reads the scene's DustColor once, in start, so a later change of colour is not picked up.
 */
#include "race/dust.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particles.h"
#include "race/course_tags.h"

namespace game {
namespace {

/// In radii: on a slope the ground lies further below the hub.
constexpr float reach = 1.3f;
/// Fine dust in the air is paler than the soil.
constexpr float trail_paleness = 0.55f;

void tint(ParticleEmitter& emitter, Color color) {
    // Keeps each emitter's own alpha, so its fade survives the new colour.
    emitter.start_color = color.with_alpha(emitter.start_color.a);
    emitter.end_color = color.with_alpha(emitter.end_color.a);
}

} // namespace

REGISTER_COMPONENT(DustColor);
REGISTER_COMPONENT(DustTrail);

void DustColor::describe(Schema<DustColor>& schema) {
    schema.field("color", &DustColor::color);
}

void DustTrail::describe(Schema<DustTrail>& schema) {
    schema.field("wheel", &DustTrail::wheel);
    schema.field("spray", &DustTrail::spray);
    schema.field("least_speed", &DustTrail::least_speed);
}

void DustTrail::start() {
    const Ref<DustColor> map = find_of_type<DustColor>();
    // Without a DustColor both emitters keep their own colours.
    if (!map) return;
    tint(*get<ParticleEmitter>(), mix(map->color, Color{}, trail_paleness));
    tint(*spray, map->color);
}

void DustTrail::update() {
    ParticleEmitter& trail = *get<ParticleEmitter>();
    // Off by default, so that the early return below leaves no dust behind.
    trail.emitting = false;
    if (!wheel->is_running()) return;

    const Vec2 hub = wheel->object().position().xy();
    // A wheel of radius 0.5 looks 0.65 down from its hub.
    const RayHit below = cast_ray(hub, {0, -1}, wheel->get<CircleCollider>()->radius() * reach);
    object().set_position(below.collider ? below.point : hub - Vec2{0, wheel->get<CircleCollider>()->radius()});
    // Only the ground gives dust; the planks of a bridge do not.
    trail.emitting =
        below.collider && below.collider->object().tag == ground_tag && wheel->velocity().length() > least_speed;
}

} // namespace game
