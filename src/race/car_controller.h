#pragma once

#include "core/game.h"

namespace engine {
class ParticleEmitter;
class WheelJoint;
} // namespace engine

namespace game {

/// On a vehicle's "Body". Turns the pedals into the wheel motor's speed and into torques that tilt the car, and runs
/// the nitro boost. A positive torque lifts the nose, and a negative motor speed drives forwards.
class CarController final : public Component {
public:
    /// The two pushes of a nitro boost, for a chassis of mass 10.
    static constexpr float FORCE_UP = 7500;
    static constexpr float FORCE_FORWARD = 11250;
    /// Seconds between two corrections of the car's tilt during a boost.
    static constexpr float TIME_WAIT_BALANCE = 0.5f;

    static inline Ref<CarController> Instance;
    /// The body's height above the ground, as of the last frame.
    static inline float fly_distance = 0;
    /// For the developer overlay.
    static inline std::string track_rotate_speed_str;
    static inline std::string track_rotate_force;

    Ref<Object> centerOfMass;
    /// Negative while the brake is held.
    float speed = 0;
    bool isGrounded = false;
    /// The motor speed that the pedals aim for, in degrees a second; 0 above `maxSpeed`.
    float motorPower = 1400;
    float decelerationSpeed = 0.3f;
    float maxSpeed = 14;
    float RotateForce_for_MASS_10 = 0;
    Ref<AudioSource> EngineSoundS;
    /// Without it, the horizontal axis overwrites the pedals after every physics step.
    bool isMobile = false;
    Ref<ParticleEmitter> wheelParticle;
    Ref<Object> particlePosition;
    bool useSmoke = false;
    Ref<ParticleEmitter> smoke;
    float smokeTargetSpeed = 17;
    float cameraDistance = 15;
    /// The engine's pitch heads for the input times `Multiplyer`, within `minP` to `maxP`.
    float Multiplyer = 3;
    float minP = 1;
    float maxP = 2.4f;
    /// 1 for gas, -1 for brake, 0 for neither.
    float HoriTemp = 0;
    bool is_need_support_force = false;
    float percent_force_support = 1;
    /// A nitro boost is running.
    bool is_nitro_balance = false;

    static void describe(Schema<CarController>& schema);

    void Acceleration() { HoriTemp = 1; }
    void Brake() { HoriTemp = -1; }
    void GasBrakeRelease() { HoriTemp = 0; }
    void NO2_boot();

    /// The motor's speed as a fraction of the best engine's.
    float RPM_percent();
    /// Every force and torque is scaled by this.
    float MASS_RATE() const;
    float RotateForce() const { return RotateForce_for_MASS_10 * MASS_RATE(); }
    /// From 0 up to 360.
    float car_rotate_angle() const { return object().local_angle(); }
    /// The nose points more than 30 degrees up, or down.
    bool is_head_fly() const;
    bool is_back_fly() const;
    /// The torque that helps a tilted car back onto its wheels, and whether it is acting.
    float rotate_force_support_speed() const;
    bool can_rotate_support_speed() const;

    /// Each moves the engine's pitch for one step: by the pedals, by the horizontal axis, or down to idle.
    void EngineSoundMobile() { follow_with_pitch(HoriTemp); }
    void EngineSoundEditor();
    void EngineSoundMin();

private:
    void awake() override;
    void start() override;
    void fixed_update() override;
    void update() override;
    void late_update() override;
    void on_disable() override;

    void init_wheel_image();
    void init_support_module();
    Object& wheels() const;
    bool is_gas_held() const;
    bool is_brake_held() const;
    /// 1 for gas, which wins, -1 for brake, 0 for neither.
    float pedal() const;

    void drive_motor();
    void throw_dust();
    void stop_particles();
    void Rotate();
    void Rotate_support_speed();
    void follow_with_pitch(float input);
    Routine RaycCast();
    void write_debug_texts() const;

    Routine NO2_work_async();
    void nitro_balance_beat();
    void fire_thruster_under(const Object& wheel);

    Ref<RigidBody> chassis;
    Ref<WheelJoint> motorWheel;
    /// The motor's speed, in degrees a second.
    float motorBack = 0;
    float powerTemp = 0;
    bool canRotate = false;
    float DEFAULT_ANGULAR_DRAG = 0;
    float time_nitro_balance = 0;
    float last_RPM = 0;
    /// A copy of a car that has started is its wreck, which nobody drives.
    bool has_started = false;
};

} // namespace game
