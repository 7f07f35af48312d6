#include "playtest/careful_driver.h"

#include "core/game.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "race/game_manager.h"
#include "race/ground_trigger_v1.h"

namespace game {
namespace {

constexpr float gravity = 9.81f;
constexpr float half_wheelbase = 1.8f;
/// Of the body's pivot above the road, roughly.
constexpr float ride_height = 1.6f;
constexpr float longest_flight = 5;
constexpr float flight_step = 0.05f;

/// Seconds for which a turn goes on once nothing drives it.
constexpr float turn_run_on = 0.35f;
/// These are degrees between the car and the road.
constexpr float close_enough = 5;
constexpr float landing_nose_up = 4;
constexpr float worrying_wheelie = 22;
constexpr float dangerous_wheelie = 38;

struct Car {
    Vec2 position;
    Vec2 velocity;
    /// Where the nose will point when the present turn has run out.
    float heading;
};

/// As far as the screen shows it: beyond its right edge the road is taken to go on as it was there.
float road_height(float x) {
    constexpr float ray_length = 1000;
    const Rect sight = Camera::main()->projection().view_at(0);
    const float seen_x = std::clamp(x, sight.min.x, sight.max.x);
    return cast_ray({seen_x, GameManager::HIGH_OF_SPAWN}, {0, -1}, ray_length).point.y;
}

float road_angle(float x) {
    return to_degrees(
        std::atan2(road_height(x + half_wheelbase) - road_height(x - half_wheelbase), 2 * half_wheelbase));
}

float landing_x(Vec2 position, Vec2 velocity) {
    float time = 0;
    while (time < longest_flight) {
        velocity.y -= gravity * flight_step;
        position += velocity * flight_step;
        if (position.y - ride_height < road_height(position.x)) break;
        time += flight_step;
    }
    return position.x;
}

/// In the air, gas lifts the nose and the brake lowers it.
Pedal level_for_landing(const Car& car) {
    const float wanted = road_angle(landing_x(car.position, car.velocity)) + landing_nose_up;
    const float error = std::remainder(wanted - car.heading, 360.0f);
    if (std::abs(error) < close_enough) return Pedal::none;
    return error > 0 ? Pedal::gas : Pedal::brake;
}

Pedal follow_road(const Car& car) {
    // The steeper of here and just ahead, so that pitching up into a climb is not taken for a wheelie.
    const float road = std::max(road_angle(car.position.x), road_angle(car.position.x + car.velocity.x * turn_run_on));
    const float wheelie = std::remainder(car.heading - road, 360.0f);
    if (wheelie > dangerous_wheelie) return Pedal::brake;
    return wheelie > worrying_wheelie ? Pedal::none : Pedal::gas;
}

} // namespace

Pedal choose_pedal(const Object& body) {
    const RigidBody& chassis = *body.get<RigidBody>();
    const Car car{body.position().xy(), chassis.velocity(), body.angle() + chassis.angular_velocity() * turn_run_on};
    return ground_trigger_v1::is_fly() ? level_for_landing(car) : follow_road(car);
}

} // namespace game
