/*
 * Holds two bodies together, or one body to the scenery, by a Box2D joint that exists only while
 * it can. Enabling merely registers the component with the Simulation; take_hold() makes the joint
 * through the subclass's make_joint() once the bodies run, and let_go() destroys it.
 */
#include "engine/physics/joint.h"

#include "engine/physics/simulation.h"

namespace engine {

void Joint::on_enable() {
    Simulation::get().add(*this);
}

void Joint::on_disable() {
    let_go();
    Simulation::get().remove(*this);
}

void Joint::take_hold() {
    if (joint_) return;
    // Remembers that a partner was ever set. If it is lost later, the check below refuses a new
    // joint rather than pinning this body to the scenery.
    has_partner_ |= static_cast<bool>(connected);
    const Ref<RigidBody> own = get<RigidBody>();
    if (!own || !own->is_running() || own == connected) return;
    if (has_partner_ && !(connected && connected->is_running())) return;

    joint_ = make_joint(own->simulated(), connected ? connected->simulated() : Simulation::get().scenery);
    joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
}

void Joint::let_go() {
    if (joint_) Simulation::get().world.DestroyJoint(std::exchange(joint_, nullptr));
}

b2Joint* HingeJoint::make_joint(b2Body& own, b2Body& other) const {
    b2RevoluteJointDef definition;
    // The anchor is taken in the world as the bodies stand now, so their present poses fix where
    // the pin sits on each.
    definition.Initialize(&own, &other, own.GetWorldPoint(to_box2d(anchor)));
    // All scenery is one body, and being pinned to the world must not let this one fall through it.
    definition.collideConnected = !connected;
    return Simulation::get().world.CreateJoint(&definition);
}

void WheelJoint::Motor::describe(Schema<Motor>& schema) {
    schema.field("speed", &Motor::speed);
    schema.field("max_torque", &Motor::max_torque);
}

void WheelJoint::describe(Schema<WheelJoint>& schema) {
    Joint::describe(schema);
    schema.field("stiffness", &WheelJoint::stiffness);
    schema.field("damping", &WheelJoint::damping);
    schema.field("sag", &WheelJoint::sag);
    schema.field("travel", &WheelJoint::travel);
    schema.field("use_motor", &WheelJoint::use_motor);
    schema.field("gear_ratio", &WheelJoint::gear_ratio);
    schema.field("motor", &WheelJoint::motor_);
}

void WheelJoint::set_motor(Motor motor) {
    motor_ = motor;
    // The cast holds because make_joint() below creates nothing but wheel joints. With no joint
    // yet, the stored motor is used when one is made.
    if (auto* wheel = static_cast<b2WheelJoint*>(joint())) {
        wheel->SetMotorSpeed(to_radians(motor_.speed * gear_ratio));
        wheel->SetMaxMotorTorque(motor_.max_torque);
    }
}

b2Joint* WheelJoint::make_joint(b2Body& own, b2Body& other) const {
    b2WheelJointDef definition;
    definition.bodyA = &own;
    definition.bodyB = &other;
    // The spring rests at translation 0, which is `sag` below the anchor, so the limits are
    // shifted by `sag` to centre them on the anchor. With anchor.y -0.5, sag 0.1 and travel 0.2,
    // zero lies at -0.6 and the limits -0.1 and 0.3 let the wheel move from -0.7 to -0.3.
    definition.localAnchorA = {anchor.x, anchor.y - sag};
    definition.localAxisA = {0, 1};
    definition.stiffness = stiffness;
    definition.damping = damping;
    definition.enableLimit = true;
    definition.lowerTranslation = sag - std::abs(travel);
    definition.upperTranslation = sag + std::abs(travel);
    definition.enableMotor = use_motor;
    definition.motorSpeed = to_radians(motor_.speed * gear_ratio);
    definition.maxMotorTorque = motor_.max_torque;
    return Simulation::get().world.CreateJoint(&definition);
}

REGISTER_COMPONENT(HingeJoint);
REGISTER_COMPONENT(WheelJoint);

} // namespace engine
