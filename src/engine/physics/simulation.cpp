/*
 * Steps the Box2D world and keeps it and the scene's objects in agreement. `catch_up` takes in
 * moved objects and then refits the queued colliders. A step lets joints take hold, has the bodies
 * hand over their state, runs the substeps, reads the results back, shows them and only then
 * updates the triggers.
 */
#include "engine/physics/simulation.h"

#include "engine/scene/world.h"

namespace engine {
namespace {

// A heavy chassis on light wheels stretches its joints in a hard landing unless the solver takes short steps.
constexpr int substeps = 4;
constexpr int velocity_iterations = 8;
constexpr int position_iterations = 3;

b2Body& make_static_body(b2World& world) {
    const b2BodyDef definition;
    return *world.CreateBody(&definition);
}

int depth_of(const Object& object) {
    return object.parent() ? 1 + depth_of(*object.parent()) : 0;
}

} // namespace

// A body that is not running is passed over, and the search goes on from the parent.
RigidBody* running_body_at(const Object* object) {
    for (; object; object = object->parent().get())
        if (const Ref<RigidBody> body = object->get<RigidBody>(); body && body->is_running()) return body.get();
    return nullptr;
}

Simulation::Simulation() : world(to_box2d(gravity)), scenery(make_static_body(world)) {
    // Forces are applied once a step and have to act through all the substeps, so `step` clears
    // them itself after the last one.
    world.SetAutoClearForces(false);
}

void Simulation::add(RigidBody& body) {
    bodies_.push_back(&body);
    is_ordered_ = false;
    // For colliders at or below this object, the nearest running body may now be this one.
    request_fits_below(body.object());
}

// Both loops take one entry at a time and rely on `refit` and `let_go` to remove it from the
// body's list. Without that they would not end.
void Simulation::remove(RigidBody& body) {
    std::erase(bodies_, &body);
    is_ordered_ = false;
    while (!body.fixtures_.empty()) body.fixtures_.back()->collider.refit();
    while (body.body_ && body.body_->GetJointList())
        // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps the pointer that it was given as an integer.
        reinterpret_cast<Joint*>(body.body_->GetJointList()->joint->GetUserData().pointer)->let_go();
}

void Simulation::request_fits_below(const Object& object) {
    for (const Ref<Collider>& collider : object.get_all_below<Collider>()) request_fit(*collider);
}

void Simulation::catch_up() {
    for (const Ref<Object>& object : World::get().take_moved()) {
        if (!object) continue;
        for (const Ref<RigidBody>& body : object->get_all_below<RigidBody>()) {
            if (body->is_running()) body->follow_object();
            // The move may have been to another parent.
            is_ordered_ = false;
        }
        request_fits_below(*object);
    }
    // The list is swapped out first, so a collider that is queued during the fitting waits for the
    // next call and does not disturb this loop.
    for (const Ref<Collider>& collider : std::exchange(unfitted_, {}))
        if (collider && collider->is_running()) collider->guarded([&] { collider->fit(); });
}

void Simulation::step() {
    catch_up();
    // Before `begin_step`, so that a body first made for a joint gets its mass and velocity before
    // the world steps.
    for (Joint* joint : joints_) joint->take_hold();
    for (RigidBody* body : bodies_) body->begin_step();
    for (int substep = 0; substep < substeps; ++substep)
        world.Step(static_cast<float>(Clock::fixed_step / substeps), velocity_iterations, position_iterations);
    world.ClearForces();
    for (RigidBody* body : bodies_) body->end_step();
    show(1);
    triggers.update();
}

void Simulation::show(float fraction) {
    // Takes in what game code has written to the transforms before the loop below overwrites them.
    catch_up();
    if (!std::exchange(is_ordered_, true)) order_bodies();
    for (RigidBody* body : bodies_) body->show(fraction);
    // These moves are the simulation's own.
    World::get().take_moved();
}

void Simulation::order_bodies() {
    // Moving a parent carries its children along, so each child must be placed after it. The
    // nesting flags hang on the hierarchy too, which is why adding, removing or moving a body
    // clears `is_ordered_`.
    std::ranges::stable_sort(bodies_, {}, [](const RigidBody* body) { return depth_of(body->object()); });
    for (RigidBody* body : bodies_) body->is_nested_ = running_body_at(body->object().parent().get()) != nullptr;
}

} // namespace engine
