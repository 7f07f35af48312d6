#pragma once

#include "engine/content/schema.h"

class b2Body;
class b2Joint;

namespace engine {

class RigidBody;

/// Ties the rigid body of its object to another, with which it then does not collide. It does nothing while either end
/// is inactive. Its fields are read at the physics step in which it takes hold.
class Joint : public Component {
public:
    /// None ties the body to the world.
    Ref<RigidBody> connected;
    /// In this object's own space.
    Vec2 anchor;

    template <class T>
    static void describe(Schema<T>& schema) {
        schema.field("connected", &Joint::connected);
        schema.field("anchor", &Joint::anchor);
    }

protected:
    /// Null while it does not hold.
    b2Joint* joint() const { return joint_; }

private:
    friend class Simulation;

    void on_enable() final;
    void on_disable() final;

    virtual b2Joint* make_joint(b2Body& own, b2Body& other) const = 0;
    void take_hold();
    void let_go();

    b2Joint* joint_ = nullptr;
    /// Tells a partner that has been destroyed from none.
    bool has_partner_ = false;
};

/// A pin through both bodies, as they lie when it takes hold.
class HingeJoint final : public Joint {
private:
    b2Joint* make_joint(b2Body& own, b2Body& other) const override;
};

/// On a chassis. Holds the centre of the `connected` wheel on a spring that works along the chassis's y axis, and may
/// drive it.
class WheelJoint final : public Joint {
public:
    struct Motor {
        /// Degrees a second, counter-clockwise.
        float speed = 0;
        /// At the wheel.
        float max_torque = 0;

        static void describe(Schema<Motor>& schema);
    };

    /// Force for each unit that the spring is compressed, and for each unit a second.
    float stiffness = 300;
    float damping = 30;
    /// How far below `anchor` the spring is slack.
    float sag = 0;
    /// How far the wheel can move from `anchor`, either way.
    float travel = 0.35f;
    bool use_motor = false;
    /// Turns of the wheel for each turn of the motor.
    float gear_ratio = 1;

    static void describe(Schema<WheelJoint>& schema);

    Motor motor() const { return motor_; }
    void set_motor(Motor motor);

private:
    b2Joint* make_joint(b2Body& own, b2Body& other) const override;

    Motor motor_;
};

} // namespace engine
