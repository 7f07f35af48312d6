#pragma once

// Private to this folder.
#include "engine/physics/collider.h"

#include <box2d/box2d.h>

namespace engine {

class RigidBody;

inline b2Vec2 to_box2d(Vec2 vector) {
    return {vector.x, vector.y};
}

inline Vec2 from_box2d(b2Vec2 vector) {
    return {vector.x, vector.y};
}

b2AABB bounding_box(const b2Shape& shape, const b2Transform& transform);

/// Where a collider's shape lies. Turns about x and y do not count, so a spinning coin stays round.
struct Placement {
    Vec2 origin;
    float angle = 0;
    Vec2 scale{1, 1};

    /// Relative to the position and angle of `frame`, or in the world for null.
    static Placement of(const Collider& collider, const Object* frame);

    Vec2 point(Vec2 local) const { return origin + (local * scale).rotated(angle); }
    bool is_near(const Placement& other) const;
};

/// A collider's presence in the simulation, for as long as this lives. A solid one is a Box2D fixture. A trigger is
/// kept apart from the solver, so that switching it can never disturb a body.
class Fixture {
public:
    Fixture(Collider& owner, RigidBody* carrier, const Placement& place, std::unique_ptr<b2Shape> outline);
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;
    ~Fixture();

    static Fixture& of(b2Fixture& solid) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps the pointer that it was given as an integer.
        return *reinterpret_cast<Fixture*>(solid.GetUserData().pointer);
    }

    bool is_trigger() const { return solid_ == nullptr; }
    const b2Transform& transform() const { return frame_.GetTransform(); }
    b2MassData mass_data() const;

    Collider& collider;
    /// Null for scenery.
    RigidBody* const body;
    const Placement placement;
    /// In the body's space.
    const std::unique_ptr<b2Shape> shape;
    /// A trigger's entry in the tree of triggers.
    int proxy = b2_nullNode;

private:
    b2Body& frame_;
    b2Fixture* solid_ = nullptr;
};

} // namespace engine
