/*
 * Ties a collider's shape to the simulation for as long as a Fixture lives. Placement::of() works
 * out where the shape lies; the constructor enters it with its body, the triggers and, when solid,
 * Box2D, and the destructor undoes this. Box2D refuses to create or destroy fixtures during a
 * step, so solid ones must come and go between steps.
 */
#include "engine/physics/fixture.h"

#include "engine/physics/simulation.h"

namespace engine {
namespace {

/// Fixtures that share a negative group never collide.
constexpr int16 vehicle_group = -1;

} // namespace

b2AABB bounding_box(const b2Shape& shape, const b2Transform& transform) {
    b2AABB whole;
    // Child 0 fills the box before the loop, because a new b2AABB holds no defined values to
    // combine with.
    shape.ComputeAABB(&whole, transform, 0);
    for (int32 child = 1; child < shape.GetChildCount(); ++child) {
        b2AABB part;
        shape.ComputeAABB(&part, transform, child);
        whole.Combine(part);
    }
    return whole;
}

Placement Placement::of(const Collider& collider, const Object* frame) {
    const Object& object = collider.object();
    Placement placement{object.position().xy(), object.angle()};
    if (frame) {
        placement.origin = (placement.origin - frame->position().xy()).rotated(-frame->angle());
        placement.angle = wrap_degrees(placement.angle - frame->angle());
    }
    // Multiplies up to the root, past `frame` too, because a Box2D body has no scale of its own.
    for (const Object* above = &object; above; above = above->parent().get())
        placement.scale = placement.scale * above->local_scale().xy();
    // Comes last, since point() needs the final angle and scale.
    placement.origin = placement.point(collider.offset());
    return placement;
}

bool Placement::is_near(const Placement& other) const {
    constexpr float tolerance = 0.001f;
    // Angles compare around the circle: 359.99 and 0 degrees are 0.01 apart, within the 0.001
    // radians (about 0.057 degrees) allowed.
    return (origin - other.origin).length() < tolerance && (scale - other.scale).length() < tolerance &&
           std::abs(std::remainder(angle - other.angle, 360.0f)) < to_degrees(tolerance);
}

Fixture::Fixture(Collider& owner, RigidBody* carrier, const Placement& place, std::unique_ptr<b2Shape> outline)
    : collider(owner), body(carrier), placement(place), shape(std::move(outline)),
      frame_(body ? body->simulated() : Simulation::get().scenery) {
    if (!collider.is_trigger_) {
        b2FixtureDef definition;
        definition.shape = shape.get();
        // Density stays at Box2D's default of zero here; mass_data() applies it instead.
        definition.friction = collider.friction_;
        definition.restitution = collider.bounciness_;
        definition.filter.groupIndex = body && body->is_vehicle() ? vehicle_group : 0;
        definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
        solid_ = frame_.CreateFixture(&definition);
    }
    if (body) {
        body->fixtures_.push_back(this);
        // is_trigger() reads solid_, so this must follow CreateFixture().
        body->is_stale_ |= !is_trigger();
    }
    Simulation::get().triggers.add(*this);
}

Fixture::~Fixture() {
    Simulation::get().triggers.remove(*this);
    if (body) {
        std::erase(body->fixtures_, this);
        body->is_stale_ |= !is_trigger();
    }
    if (solid_) frame_.DestroyFixture(solid_);
}

b2MassData Fixture::mass_data() const {
    b2MassData data{0, {0, 0}, 0};
    if (!is_trigger()) shape->ComputeMass(&data, collider.density_);
    return data;
}

} // namespace engine
