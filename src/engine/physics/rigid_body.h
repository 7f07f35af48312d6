#pragma once

#include "engine/content/schema.h"

namespace engine {

/// Moves its object by physics. Angles are in degrees, positive counter-clockwise. Writing the object's transform
/// moves the body. A body without colliders or joints flies freely at any speed, so UI objects can have one.
class RigidBody final : public Component {
public:
    enum class Type { dynamic, kinematic, fixed };

    static void describe(Schema<RigidBody>& schema);

    Type type() const { return type_; }
    /// `fixed` is a static body; becoming one stops it.
    void set_type(Type type);
    float mass() const;
    /// Also turns automatic mass, from the colliders' densities, off. The inertia follows the mass.
    void set_mass(float mass);
    /// In the object's own space.
    void set_center_of_mass(Vec2 center);
    void set_gravity_scale(float scale);
    float angular_drag() const { return angular_drag_; }
    void set_angular_drag(float drag);

    Vec2 velocity() const { return velocity_; }
    void set_velocity(Vec2 velocity);
    float angular_velocity() const { return angular_velocity_; }
    void set_angular_velocity(float degrees_per_second);

    /// These act for the next physics step.
    void add_force(Vec2 force);
    void add_torque(float torque);

private:
    Type type_ = Type::dynamic;
    float angular_drag_ = 0.05f;
    Vec2 velocity_;
    float angular_velocity_ = 0;
};

} // namespace engine
