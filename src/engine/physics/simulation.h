#pragma once

// Private to this folder.
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/triggers.h"

namespace engine {

/// The nearest running body at or above `object`, or null.
RigidBody* running_body_at(const Object* object);

/// The Box2D world and the components that are in it. Components only note their changes, and the world takes them
/// over when it is next stepped or asked, so they can be made in any order and from any callback.
class Simulation : public Service<Simulation> {
public:
    static constexpr Vec2 gravity{0, -9.81f};

    Simulation();

    b2World world;
    /// Carries every collider that has no body: Box2D visits each of its bodies in every step, static ones too.
    b2Body& scenery;
    Triggers triggers;

    void add(RigidBody& body);
    /// Also takes its colliders and joints off it.
    void remove(RigidBody& body);
    void add(Joint& joint) { joints_.push_back(&joint); }
    void remove(Joint& joint) { std::erase(joints_, &joint); }
    void request_fit(Collider& collider) { unfitted_.emplace_back(collider); }

    /// Takes over the moved objects and the changed colliders.
    void catch_up();
    /// Leaves the objects at their new poses, and then sends the trigger events.
    void step();
    /// Puts the objects that fraction of the way through the last step.
    void show(float fraction);

private:
    void request_fits_below(const Object& object);
    void order_bodies();

    /// Parents before children, when `is_ordered_`.
    std::vector<RigidBody*> bodies_;
    bool is_ordered_ = true;
    std::vector<Joint*> joints_;
    std::vector<Ref<Collider>> unfitted_;
};

} // namespace engine
