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
};

} // namespace game
