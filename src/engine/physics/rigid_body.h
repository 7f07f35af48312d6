#pragma once

#include "engine/content/schema.h"

class b2Body;
struct b2MassData;

namespace engine {

class Fixture;

/// Moves its object by physics. Angles are in degrees, positive counter-clockwise. Writing the object's transform
/// moves the body. A body without colliders or joints flies freely at any speed, so UI objects can have one.
class RigidBody final : public Component {
public:
    enum class Type { dynamic, kinematic, fixed };

    static void describe(Schema<RigidBody>& schema);

    Type type() const { return type_; }
    /// `fixed` is a static body; becoming one stops it.
    void set_type(Type type);
    /// Rays pass through vehicles, and vehicles through each other.
    bool is_vehicle() const { return is_vehicle_; }
    float mass() const;
    /// Also turns automatic mass, from the colliders' densities, off. The inertia follows the mass.
    void set_mass(float mass);
    /// In the object's own space.
    void set_center_of_mass(Vec2 center);
    void set_gravity_scale(float scale) { change(gravity_scale_, scale); }
    float angular_drag() const { return angular_drag_; }
    void set_angular_drag(float drag) { change(angular_drag_, drag); }

    /// Where the last physics step left it, or where game code has put it since. The object is drawn up to a step
    /// behind, and a body that becomes `fixed` goes on to stand here.
    Vec2 stepped_position() const;
    Vec2 velocity() const { return velocity_; }
    void set_velocity(Vec2 velocity);
    float angular_velocity() const { return angular_velocity_; }
    void set_angular_velocity(float degrees_per_second);

    /// These act for the next physics step.
    void add_force(Vec2 force) { force_ += force; }
    void add_torque(float torque) { torque_ += torque; }

private:
    friend class Fixture;
    friend class Joint;
    friend class Simulation;

    /// In the world. The angle counts whole turns, so that two poses can be blended.
    struct Pose {
        Vec2 position;
        float angle = 0;

        bool operator==(const Pose&) const = default;
    };

    void on_enable() override;
    void on_disable() override;

    template <class Value>
    void change(Value& property, Value value) {
        is_stale_ |= std::exchange(property, value) != value;
    }

    /// Made when a collider or a joint first asks for it.
    b2Body& simulated();
    Pose object_pose() const;
    /// Takes over whatever game code has written to the transform.
    void follow_object();
    void begin_step();
    void end_step();
    /// Puts the object that fraction of the way through the last step.
    void show(float fraction);
    void apply_properties();
    b2MassData mass_data() const;
    void fly_freely();

    Type type_ = Type::dynamic;
    bool is_vehicle_ = false;
    float mass_ = 1;
    bool has_auto_mass_ = false;
    /// Above 1, the mass lies further out than the colliders say.
    float inertia_scale_ = 1;
    Vec2 center_of_mass_;
    bool has_auto_center_ = true;
    float gravity_scale_ = 1;
    float linear_drag_ = 0;
    float angular_drag_ = 0.05f;
    Vec2 velocity_;
    float angular_velocity_ = 0;

    Vec2 force_;
    float torque_ = 0;
    Pose previous_;
    Pose current_;
    /// What `show` last asked for, and what the object then read as.
    Pose shown_;
    Pose written_;
    /// Another body carries this one's object along.
    bool is_nested_ = false;
    b2Body* body_ = nullptr;
    std::vector<Fixture*> fixtures_;
    /// Box2D has yet to hear of a change.
    bool is_stale_ = true;
};

} // namespace engine
