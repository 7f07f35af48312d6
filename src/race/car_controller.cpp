/*
 * Turns the pedals into wheel motor speed on the ground and into tilting torque in the air.
 * Physics steps act on values gathered a frame earlier: update sets isGrounded, late_update sets
 * speed, and the routine begun in start sets canRotate and fly_distance at the end of the frame.
 * The motor speed lives in motorBack, which eases towards a target and is handed to the driven
 * wheel's joint at each step. start must run before the first physics step, because it finds that
 * joint and records the full power and the normal angular drag.
 */
#include "race/car_controller.h"

#include "core/helper.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/text.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/input.h"
#include "race/auto_mass.h"
#include "race/ground_trigger_v1.h"
#include "race/upgrade_loader.h"
#include "race/wheel_under_ground_detect.h"

namespace game {
namespace {

constexpr float reference_mass = 10;
/// The share of the way to its target that a value goes in a second.
constexpr float throttle_rate = 1.4f;
// Like throttle_rate, a share of the remaining gap closed per second.
constexpr float overspeed_braking_rate = 3;
constexpr float pitch_rate = 5;
constexpr float pitch_drop_a_second = 1.4f;
constexpr float dust_speed_limit = 4.3f;
constexpr float tilt_limit = 30;
// A fifth of the level 1 control torque, for a chassis of mass 10.
constexpr float support_torque = UpgradeLoader::ROTATE_FORCE_VALUE_FOR_CONTROL_LV_1 / 5;
constexpr float ground_ray_length = 1000;

} // namespace

REGISTER_COMPONENT(CarController);

void CarController::describe(Schema<CarController>& schema) {
    schema.field("centerOfMass", &CarController::centerOfMass);
    schema.field("decelerationSpeed", &CarController::decelerationSpeed);
    schema.field("EngineSoundS", &CarController::EngineSoundS);
    schema.field("isMobile", &CarController::isMobile);
    schema.field("wheelParticle", &CarController::wheelParticle);
    schema.field("particlePosition", &CarController::particlePosition);
    schema.field("useSmoke", &CarController::useSmoke);
    schema.field("smoke", &CarController::smoke);
    schema.field("smokeTargetSpeed", &CarController::smokeTargetSpeed);
    schema.field("cameraDistance", &CarController::cameraDistance);
    schema.field("Multiplyer", &CarController::Multiplyer);
    schema.field("minP", &CarController::minP);
    schema.field("maxP", &CarController::maxP);
    // A copy of a started car carries this flag over, which is how awake tells a wreck from a new
    // car.
    schema.field("has_started", &CarController::has_started);
}

void CarController::awake() {
    Instance = this;
    chassis = get<RigidBody>();
    get<AudioSource>()->set_enabled(false);
    // start sets the flag later than this, so a car that wakes with it set was copied from one
    // already driven.
    if (has_started) {
        stop_particles();
        set_enabled(false);
    } else if (const Ref<Camera> camera = Camera::main()) {
        camera->object().set_position({camera->object().position().xy(), -cameraDistance});
    }
}

void CarController::start() {
    has_started = true;
    // If several joints have a motor, the last one wins. At least one must have it, since
    // motorWheel is used unchecked from here on.
    for (const Ref<WheelJoint>& joint : object().get_all<WheelJoint>())
        if (joint->use_motor) motorWheel = joint;
    init_wheel_image();
    chassis->set_center_of_mass(centerOfMass->local_position().xy());
    motorBack = motorWheel->motor().speed;
    run(RaycCast());
    EngineSoundS = get<AudioSource>();
    // fixed_update rewrites motorPower from this copy at each step, so a motorPower assigned after
    // start has no lasting effect.
    powerTemp = motorPower;
    stop_particles();
    // nitro_balance_beat writes this value back whenever no boost is running, so it has to be read
    // before the first beat.
    DEFAULT_ANGULAR_DRAG = chassis->angular_drag();
    init_support_module();
}

void CarController::init_wheel_image() {
    for (Object* wheel : wheels().children()) {
        // The probe is a child of its wheel and so moves with it. Without body and picture, what
        // matters of it is the circle, which as a trigger senses the ground but pushes nothing.
        Object& probe = clone(*wheel, wheel);
        probe.set_local_position({});
        // The scale is relative to the wheel. Keeping the copied one would apply it twice: a wheel
        // scaled 0.5 would get a probe of 0.25.
        probe.set_local_scale(1);
        destroy(probe.get<RigidBody>());
        destroy(probe.get<SpriteRenderer>());
        probe.add<wheel_under_ground_detect>();
        probe.get<CircleCollider>()->set_trigger(true);
    }
}

void CarController::init_support_module() {
    object().get_or_add<ground_trigger_v1>();
    object().get_or_add<double_auto_mass>();
}

// The run is over, and nothing else would stop the driven wheel from spinning under the parked car.
void CarController::on_disable() {
    stop_particles();
    // motorWheel is found in start, so a car that is switched off before then has none.
    if (motorWheel) motorWheel->set_motor({0, motorWheel->motor().max_torque});
}

// Looks beside the body, not below it: "Wheels" is another child of the vehicle's root.
Object& CarController::wheels() const {
    return *helper::get_child(object().parent(), "Wheels");
}

bool CarController::is_gas_held() const {
    return Input::get().horizontal_axis() > 0 || HoriTemp > 0;
}

bool CarController::is_brake_held() const {
    return Input::get().horizontal_axis() < 0 || HoriTemp < 0;
}

float CarController::pedal() const {
    if (is_gas_held()) return 1;
    return is_brake_held() ? -1 : 0;
}

float CarController::MASS_RATE() const {
    // A chassis of mass 15 gives 1.5, so forces grow with the mass and the acceleration stays the
    // same.
    return chassis->mass() / reference_mass;
}

bool CarController::is_head_fly() const {
    return car_rotate_angle() > tilt_limit && car_rotate_angle() < 180;
}

bool CarController::is_back_fly() const {
    // Angles run from 0 to 360, so a nose 40 degrees down reads 320 and counts, while 20 degrees
    // down reads 340 and does not.
    return car_rotate_angle() > 180 && car_rotate_angle() < 360 - tilt_limit;
}

float CarController::rotate_force_support_speed() const {
    return support_torque * MASS_RATE() * percent_force_support;
}

bool CarController::can_rotate_support_speed() const {
    return is_need_support_force && pedal() != 0 && isGrounded && (is_head_fly() || is_back_fly());
}

float CarController::RPM_percent() {
    // Above maxSpeed the power is cut and motorBack sinks towards 0. The last reading is held
    // meanwhile, so that the figure does not sink with it.
    if (motorPower != 0) last_RPM = std::abs(motorBack) / object().parent()->get<UpgradeLoader>()->engineUpgrade.back();
    return last_RPM;
}

void CarController::fixed_update() {
    // With maxSpeed 14, a car at 14.5 has its gas target set to 0 and regains full power once it
    // has slowed to 14.
    motorPower = speed > maxSpeed ? 0 : powerTemp;
    // In the air motorBack keeps its last value, so the wheel goes on turning at the speed it had
    // on take-off.
    if (isGrounded) drive_motor();
    motorWheel->set_motor({motorBack, motorWheel->motor().max_torque});
    throw_dust();
    if (canRotate) Rotate();
    if (can_rotate_support_speed()) Rotate_support_speed();
    EngineSoundMobile();
    if (!isMobile) HoriTemp = Input::get().horizontal_axis();
    // smoke is used unchecked here, so useSmoke may only be set on a car that has the emitter.
    if (useSmoke) smoke->emitting = is_gas_held() && speed < smokeTargetSpeed;
}

void CarController::drive_motor() {
    // Moves motorBack part of the way. From 0 with gas, a step of 0.02 s covers 0.028 of the way
    // to -1400, which gives -39.2.
    const auto head_for = [this](float target, float rate) { motorBack = mix(motorBack, target, delta_time() * rate); };
    if (is_gas_held()) {
        head_for(-motorPower, throttle_rate);
    } else if (!is_brake_held()) {
        // speed is negative under the brake, so the power cut in fixed_update does not limit
        // reversing. This branch does.
        head_for(0, decelerationSpeed);
    } else if (speed < -maxSpeed) {
        head_for(0, overspeed_braking_rate);
    } else {
        head_for(motorPower, throttle_rate);
    }
}

void CarController::throw_dust() {
    if (pedal() < 0) return;
    wheelParticle->emitting = is_gas_held() && isGrounded && speed < dust_speed_limit;
    if (wheelParticle->emitting) wheelParticle->object().set_position(particlePosition->position());
}

void CarController::stop_particles() {
    // Either emitter may be unset, for instance smoke on a car that does not use it.
    for (const Ref<ParticleEmitter>& emitter : {wheelParticle, smoke})
        if (emitter) emitter->emitting = false;
}

void CarController::Rotate() {
    chassis->add_torque(pedal() * RotateForce());
}

void CarController::Rotate_support_speed() {
    // A raised nose needs a negative torque to come down, and a lowered one a positive torque.
    chassis->add_torque(is_head_fly() ? -rotate_force_support_speed() : rotate_force_support_speed());
}

void CarController::follow_with_pitch(float input) {
    float& pitch = EngineSoundS->pitch;
    // With the default fields, full gas asks for 3 and is held to 2.4, while no pedal (0) and the
    // brake (-3) both give the idle pitch of 1.
    pitch = mix(pitch, std::clamp(input * Multiplyer, minP, maxP), delta_time() * pitch_rate);
}

void CarController::EngineSoundEditor() {
    follow_with_pitch(Input::get().horizontal_axis());
}

void CarController::EngineSoundMin() {
    // A steady drop, unlike the easing in follow_with_pitch: from 2.4 to 1 takes one second.
    if (EngineSoundS->pitch > minP) EngineSoundS->pitch -= pitch_drop_a_second * delta_time();
}

void CarController::update() {
    nitro_balance_beat();
    if (helper::is_editor()) write_debug_texts();
    isGrounded = !ground_trigger_v1::is_fly();
}

void CarController::late_update() {
    speed = chassis->velocity().length();
    // The sign comes from the pedal, not the direction of travel: a car rolling backwards with no
    // pedal held has a positive speed.
    if (is_brake_held()) speed = -speed;
}

Routine CarController::RaycCast() {
    while (true) {
        // Waits until update has refreshed isGrounded, so that canRotate matches it in the physics
        // steps that follow.
        co_await end_of_frame();
        const Vec2 position = object().position().xy();
        fly_distance = std::abs(cast_ray(position, {0, -1}, ground_ray_length).point.y - position.y);
        canRotate = !isGrounded;
    }
}

void CarController::write_debug_texts() const {
    std::string control;
    if (pedal() != 0) control = fmt::format("{} {}", canRotate ? "rotate" : "speed", pedal() > 0 ? '+' : '-');
    std::string_view support = is_need_support_force ? "" : "support force: OFF";
    if (can_rotate_support_speed()) support = is_back_fly() ? "support: rotate +" : "support: rotate -";
    track_rotate_speed_str = fmt::format("{}\n{}", control, support);

    // Shows a lowered nose as a negative angle: 350 becomes -10.
    const float angle = car_rotate_angle() > 180 ? car_rotate_angle() - 360 : car_rotate_angle();
    track_rotate_force = fmt::format("rotate force: {}\nsupport rotate force: {}({}%)\nangle: {}",
                                     shown_fixed(RotateForce(), 1), shown_fixed(rotate_force_support_speed(), 1),
                                     shown_general(percent_force_support * 100), shown_fixed(angle, 0));
}

} // namespace game
