/*
 * Runs the nitro boost as a timed routine, with a tilt correction beside it. NO2_work_async pushes
 * the car up, then forwards, and holds is_nitro_balance true for the 2.25 seconds this takes.
 * While the flag is set, nitro_balance_beat, called from update, steadies or rights the car at
 * intervals; otherwise it restores the normal angular drag.
 */
#include "race/car_controller.h"

#include "core/destroy_after_seconds.h"
#include "core/helper.h"
#include "core/resources_controller_v1.h"
#include "core/sound_manager.h"
#include "engine/physics/rigid_body.h"

namespace game {
namespace {

/// For a chassis of mass 10.
constexpr float front_wheel_lift = 750;
constexpr float corrective_torque = 2500;

constexpr float jump_seconds = 0.25f;
constexpr float thrust_seconds = 2;
constexpr float thrust_volume = 1.5f;
/// During a boost the angular drag is this less the chassis's mass.
constexpr float steadying_drag = 25;
constexpr float steepest_climb = 45;
constexpr Vec3 pointing_down{-90, 0, 0};

Object& light_flame(Ref<Object> parent, float duration) {
    Object& flame = *resources_controller_v1::load_prefab_CLONE("effect/NO2_effect", parent, true);
    flame.add<destroy_after_seconds>().seconds_wait = duration;
    return flame;
}

Object& rear_of(const Object& wheels) {
    // The children of "Wheels" must be ordered from rear to front, since the first and last are
    // picked by place.
    return wheels.child(0);
}

Object& front_of(const Object& wheels) {
    return wheels.child(wheels.child_count() - 1);
}

} // namespace

void CarController::NO2_boot() {
    run(NO2_work_async());
}

Routine CarController::NO2_work_async() {
    chassis->add_force({0, FORCE_UP * MASS_RATE()});
    is_nitro_balance = true;
    front_of(wheels()).get<RigidBody>()->add_force({0, front_wheel_lift * MASS_RATE()});
    for (const Object* wheel : wheels().children()) fire_thruster_under(*wheel);

    co_await seconds(jump_seconds);
    chassis->add_force({FORCE_FORWARD * MASS_RATE(), 0});
    light_flame(helper::get_child(object(), "NO2_port"), thrust_seconds).set_local_position({});
    SoundManager::Instance->play_scale(SoundManager::Instance->no2, thrust_volume);

    co_await seconds(thrust_seconds);
    is_nitro_balance = false;
}

void CarController::nitro_balance_beat() {
    // Rewritten on each frame without a boost, so a drag set elsewhere does not last.
    if (!is_nitro_balance) return chassis->set_angular_drag(DEFAULT_ANGULAR_DRAG);
    if (now() - time_nitro_balance <= TIME_WAIT_BALANCE) return;
    time_nitro_balance = now();

    const bool is_nose_high = car_rotate_angle() > steepest_climb && car_rotate_angle() < 180;
    if (!is_nose_high && !is_back_fly()) {
        // A chassis of mass 10 gets a drag of 15, which damps its turning until a later beat or
        // the end of the boost.
        chassis->set_angular_drag(steadying_drag - chassis->mass());
        return log::debug("STOP TURQUE");
    }
    // The raised drag would eat up the torque below, and leftover spin would add to it or cancel
    // it, so both are reset first.
    chassis->set_angular_drag(DEFAULT_ANGULAR_DRAG);
    log::debug(fmt::format("{}", chassis->angular_velocity()));
    chassis->set_angular_velocity(0);
    chassis->add_torque((is_nose_high ? -corrective_torque : corrective_torque) * MASS_RATE());
    fire_thruster_under(is_nose_high ? rear_of(wheels()) : front_of(wheels()));
}

void CarController::fire_thruster_under(const Object& wheel) {
    Object& flame = light_flame(object(), jump_seconds);
    // The flame hangs on the body, not the wheel, so it does not spin with the wheel.
    flame.set_position(wheel.position());
    flame.set_local_angles(pointing_down);
}

} // namespace game
