/*
 * Keeps a body's settings, pose and velocity on the engine's side and exchanges them with Box2D
 * around each physics step. Setters only mark the body stale. `begin_step` hands over the
 * properties and the gathered forces, `end_step` reads pose and velocity back, and `show` writes a
 * blend of the last two poses to the object. While there is no Box2D body, `fly_freely` does the
 * integration instead. `written_` remembers how the object read after the last write, which is how
 * `follow_object` tells game code's moves from the simulation's own.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/simulation.h"

namespace engine {
namespace {

// Masses of zero or less are raised to this, so that `fly_freely` can divide by the mass.
constexpr float least_mass = 0.0001f;
constexpr float step_seconds = static_cast<float>(Clock::fixed_step);

b2BodyType box2d_type(RigidBody::Type type) {
    switch (type) {
    case RigidBody::Type::dynamic: return b2_dynamicBody;
    case RigidBody::Type::kinematic: return b2_kinematicBody;
    case RigidBody::Type::fixed: break;
    }
    return b2_staticBody;
}

} // namespace

void RigidBody::describe(Schema<RigidBody>& schema) {
    schema.field("type", &RigidBody::type_, {"dynamic", "kinematic", "fixed"});
    schema.field("vehicle", &RigidBody::is_vehicle_);
    schema.field("mass", &RigidBody::mass_);
    schema.field("auto_mass", &RigidBody::has_auto_mass_);
    schema.field("inertia_scale", &RigidBody::inertia_scale_);
    schema.field("center_of_mass", &RigidBody::center_of_mass_);
    schema.field("auto_center", &RigidBody::has_auto_center_);
    schema.field("gravity_scale", &RigidBody::gravity_scale_);
    schema.field("linear_drag", &RigidBody::linear_drag_);
    schema.field("angular_drag", &RigidBody::angular_drag_);
    schema.field("velocity", &RigidBody::velocity_);
    schema.field("angular_velocity", &RigidBody::angular_velocity_);
}

void RigidBody::set_type(Type type) {
    change(type_, type);
    // The velocity setters ignore a fixed body, so a speed left here would come back when the type
    // changes again.
    if (type_ != Type::fixed) return;
    velocity_ = {};
    angular_velocity_ = 0;
}

float RigidBody::mass() const {
    if (!has_auto_mass_) return std::max(mass_, least_mass);
    // Colliders that changed since the last step must be fitted first, or the sum would count
    // their old shapes.
    Simulation::get().catch_up();
    return mass_data().mass;
}

void RigidBody::set_mass(float mass) {
    change(has_auto_mass_, false);
    change(mass_, mass);
}

void RigidBody::set_center_of_mass(Vec2 center) {
    change(has_auto_center_, false);
    change(center_of_mass_, center);
}

void RigidBody::set_velocity(Vec2 velocity) {
    if (type_ != Type::fixed) change(velocity_, velocity);
}

void RigidBody::set_angular_velocity(float degrees_per_second) {
    if (type_ != Type::fixed) change(angular_velocity_, degrees_per_second);
}

void RigidBody::on_enable() {
    // With all poses equal, the first `show` has nothing to blend and `follow_object` sees no
    // outside write.
    previous_ = current_ = shown_ = written_ = object_pose();
    object().watch_moves();
    Simulation::get().add(*this);
}

void RigidBody::on_disable() {
    // Must come before the body is destroyed: Box2D destroys a body's joints and fixtures with it,
    // and the components would be left pointing at them.
    Simulation::get().remove(*this);
    if (body_) Simulation::get().world.DestroyBody(std::exchange(body_, nullptr));
    force_ = {};
    torque_ = 0;
}

b2Body& RigidBody::simulated() {
    if (body_) return *body_;
    b2BodyDef definition;
    definition.type = box2d_type(type_);
    definition.position = to_box2d(current_.position);
    definition.angle = to_radians(current_.angle);
    definition.allowSleep = !is_vehicle_;
    body_ = Simulation::get().world.CreateBody(&definition);
    // The definition carries only type, pose and sleeping. Mass, drag, gravity scale and velocity
    // follow in the next `begin_step`.
    is_stale_ = true;
    return *body_;
}

RigidBody::Pose RigidBody::object_pose() const {
    return {object().position().xy(), object().angle()};
}

Vec2 RigidBody::stepped_position() const {
    const Vec2 placed = object_pose().position;
    // If the last step went from x = 0 to x = 1 and the object is drawn at 0.25, this gives 1.
    // Once game code puts the object at 5, it gives 5.
    return placed != written_.position ? placed : current_.position;
}

void RigidBody::follow_object() {
    object().watch_moves();
    const Pose pose = object_pose();
    if (pose == written_) return;
    // Position and angle are taken over separately, so that moving an object does not snap its
    // half-blended angle. Both poses are set, so the jump itself is not blended.
    if (pose.position != written_.position) previous_.position = current_.position = pose.position;
    if (pose.angle != written_.angle) previous_.angle = current_.angle = pose.angle;
    shown_ = written_ = pose;

    if (!body_) return;
    body_->SetTransform(to_box2d(current_.position), to_radians(current_.angle));
    // `SetTransform` leaves a sleeping body asleep, and it would hang at its new place.
    body_->SetAwake(true);
    for (Fixture* fixture : fixtures_) Simulation::get().triggers.note_move(*fixture);
}

void RigidBody::begin_step() {
    previous_ = current_;
    if (!body_) return;
    // Before the forces, because Box2D ignores forces on a body that is not dynamic, and changing
    // the type clears them.
    if (std::exchange(is_stale_, false)) apply_properties();
    if (force_ != Vec2{}) body_->ApplyForceToCenter(to_box2d(force_), true);
    if (torque_ != 0) body_->ApplyTorque(torque_, true);
}

void RigidBody::end_step() {
    if (body_) {
        current_ = {from_box2d(body_->GetPosition()), to_degrees(body_->GetAngle())};
        // Assigned directly and not through `change`, since what comes from Box2D need not be sent
        // back to it.
        velocity_ = from_box2d(body_->GetLinearVelocity());
        angular_velocity_ = to_degrees(body_->GetAngularVelocity());
    } else if (type_ != Type::fixed) {
        fly_freely();
    }
    force_ = {};
    torque_ = 0;
    if (current_ != previous_)
        for (Fixture* fixture : fixtures_) Simulation::get().triggers.note_move(*fixture);
}

void RigidBody::fly_freely() {
    if (type_ == Type::dynamic) {
        // Velocity before position, as Box2D does it. Dividing by 1 + drag * step cannot reverse
        // the motion: where drag * step is 1, the speed halves, and larger values only bring it
        // closer to zero. A kinematic body skips all this and just keeps its velocity.
        velocity_ += (Simulation::gravity * gravity_scale_ + force_ / mass()) * step_seconds;
        velocity_ = velocity_ / (1 + linear_drag_ * step_seconds);
        // Without shapes a unit of mass has an inertia of 1, as in `mass_data`.
        angular_velocity_ += to_degrees(torque_ / (mass() * inertia_scale_)) * step_seconds;
        angular_velocity_ /= 1 + angular_drag_ * step_seconds;
    }
    current_.position += velocity_ * step_seconds;
    current_.angle += angular_velocity_ * step_seconds;
}

void RigidBody::show(float fraction) {
    const Pose pose{mix(previous_.position, current_.position, fraction),
                    mix(previous_.angle, current_.angle, fraction)};
    // A resting body's object is not written again. A nested one always is, because its parent may
    // have carried it away although its own pose is the same.
    if (std::exchange(shown_, pose) == pose && !is_nested_) return;
    object().set_position({pose.position, object().position().z});
    object().set_angle(pose.angle);
    // Read back rather than copied from `pose`, so that rounding in the transform does not pass
    // for a write by game code.
    written_ = object_pose();
}

void RigidBody::apply_properties() {
    // The type goes first: changing it makes Box2D recompute the mass from the fixtures, and
    // `SetMassData` does nothing on a body that is not dynamic.
    body_->SetType(box2d_type(type_));
    const b2MassData data = mass_data();
    body_->SetMassData(&data);
    body_->SetGravityScale(gravity_scale_);
    body_->SetLinearDamping(linear_drag_);
    body_->SetAngularDamping(angular_drag_);
    // Last, because Box2D adjusts the velocity when the centre of mass moves.
    body_->SetLinearVelocity(to_box2d(velocity_));
    body_->SetAngularVelocity(to_radians(angular_velocity_));
    // The velocity setters wake a body only for a velocity other than zero, so a change of gravity
    // alone needs this.
    body_->SetAwake(true);
}

b2MassData RigidBody::mass_data() const {
    b2MassData shapes{0, {0, 0}, 0};
    for (const Fixture* fixture : fixtures_) {
        const b2MassData part = fixture->mass_data();
        shapes.mass += part.mass;
        shapes.center += part.mass * part.center;
        shapes.I += part.I;
    }
    // The inertia of a unit of mass, about the middle of the shapes.
    float spread = 1;
    if (shapes.mass > 0) {
        shapes.center *= 1 / shapes.mass;
        // Moves the inertia from the body's origin to the centre of mass. Shapes of mass 2 centred
        // at (1, 0) with an inertia of 2.5 give 2.5 / 2 - 1 = 0.25.
        spread = shapes.I / shapes.mass - shapes.center.LengthSquared();
    }

    b2MassData data;
    // Shapes without mass fall back on `mass_`, even in automatic mode.
    data.mass = std::max(has_auto_mass_ && shapes.mass > 0 ? shapes.mass : mass_, least_mass);
    data.center = has_auto_center_ ? shapes.center : to_box2d(center_of_mass_);
    // Box2D wants it about the body's origin.
    data.I = data.mass * (std::max(spread * inertia_scale_, b2_linearSlop) + data.center.LengthSquared());
    return data;
}

REGISTER_COMPONENT(RigidBody);

} // namespace engine
