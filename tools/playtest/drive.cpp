#include "playtest/drive.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "playtest/careful_driver.h"
#include "race/car_controller.h"
#include "race/game_manager.h"
#include "race/ground_trigger_v1.h"
#include "race/terrain/course.h"

namespace game {
namespace {

constexpr double longest_load = 2;
/// Nobody's thumb moves in every frame, and a course that needs it to is too hard.
constexpr double seconds_between_decisions = 0.13;
/// Apart from the fingers of other commands, which count up from 0.
constexpr long driving_finger = 1'000'000;
/// A car set down at the start has landed, and its springs have stopped swinging, by then.
constexpr double settling_time = 3;
/// Of the chassis, for turning its spin into the speed of its ends.
constexpr float half_length = 2;
constexpr int ground_samples = 9;

/// One finger that moves between the pedals.
class Foot {
public:
    explicit Foot(Playtest& playtest)
        : playtest_(playtest), gas_(playtest.locate("gas_btn")), brake_(playtest.locate("brake_btn")) {}

    void move_to(Pedal pedal) {
        if (pedal == held_) return;
        if (held_ != Pedal::none) touch(InputEvent::Kind::touch_up);
        held_ = pedal;
        if (held_ != Pedal::none) touch(InputEvent::Kind::touch_down);
    }

private:
    void touch(InputEvent::Kind kind) { playtest_.send({kind, held_ == Pedal::gas ? gas_ : brake_, driving_finger}); }

    Playtest& playtest_;
    Vec2 gas_;
    Vec2 brake_;
    Pedal held_ = Pedal::none;
};

Ref<GameManager> wait_for_race(Playtest& playtest) {
    playtest.start();
    for (double waited = 0; !GameManager::Instance || !GameManager::Instance->Started;
         waited += playtest.frame_seconds()) {
        if (waited > longest_load) throw Error("there is no race to drive in");
        playtest.frame();
    }
    return GameManager::Instance;
}

std::string ending_of(const GameManager& race) {
    if (!race.is_end_game()) return "none";
    if (race.Finished) return "win";
    return race.fuelFinished ? "fuel" : "crash";
}

Pedal pedal_for(DriveStyle style, const Object& body) {
    switch (style) {
    case DriveStyle::careful: return choose_pedal(body);
    case DriveStyle::flat_out: return Pedal::gas;
    case DriveStyle::reverse: return Pedal::brake;
    case DriveStyle::still: break;
    }
    return Pedal::none;
}

float distance_to_segment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const Vec2 offset = point - from;
    const float squared = along.x * along.x + along.y * along.y;
    const float t = squared > 0 ? std::clamp((offset.x * along.x + offset.y * along.y) / squared, 0.0f, 1.0f) : 0;
    return (from + along * t - point).length();
}

/// How far the solid ground beneath a wheel reaches into it.
float sink_of(const CircleCollider& wheel) {
    const Vec2 centre = wheel.object().position().xy();
    const float radius = wheel.radius() * std::abs(wheel.object().local_scale().x);
    std::array<Vec2, ground_samples> surface;
    for (int sample = 0; sample < ground_samples; ++sample) {
        const float x = centre.x + radius * (2.0f * sample / (ground_samples - 1) - 1);
        const RayHit hit = cast_ray({x, GameManager::HIGH_OF_SPAWN}, {0, -1}, 1000);
        if (!hit.collider) return 0;
        surface[sample] = hit.point;
    }
    const Vec2 beneath = surface[ground_samples / 2];
    if (beneath.y > centre.y) return radius + beneath.y - centre.y;
    float nearest = radius;
    for (int sample = 1; sample < ground_samples; ++sample)
        nearest = std::min(nearest, distance_to_segment(centre, surface[sample - 1], surface[sample]));
    return radius - nearest;
}

/// Keeps an eye on every part of the car, and on its wreck.
class Watch {
public:
    explicit Watch(const GameManager& race) : race_(race) {
        if (const Ref<Course> course = find_of_type<Course>()) {
            first_x_ = course->start_wall->position().x;
            last_x_ = course->end_wall->position().x;
        }
    }

    void look(DriveResult& result, DriveStyle style) {
        for (const Ref<RigidBody>& part : find_all_of_type<RigidBody>()) {
            if (!part->is_vehicle() || part->type() == RigidBody::Type::fixed) continue;
            const Vec2 at = part->object().position().xy();
            // Nothing solid lies beneath the ground. A ray that meets it just at a corner of its line may slip through,
            // so a second one goes down beside the first.
            const auto beneath = [](Vec2 from) { return static_cast<bool>(cast_ray(from, {0, -1}, 1000).collider); };
            const bool fell_through = !beneath(at) && !beneath(at + Vec2{0.01f, 0});
            result.left_course |= at.x < first_x_ || at.x > last_x_ || fell_through;
        }
        if (!CarController::Instance || race_.is_end_game()) return;
        const Object& root = *CarController::Instance->object().parent();
        for (const Ref<CircleCollider>& wheel : root.get_all_below<CircleCollider>())
            if (!wheel->is_trigger() && wheel->object().get<RigidBody>())
                result.deepest_sink = std::max(result.deepest_sink, sink_of(*wheel));
        if (style == DriveStyle::still && result.seconds > settling_time) {
            const RigidBody& chassis = *CarController::Instance->object().get<RigidBody>();
            const float spin = to_radians(std::abs(chassis.angular_velocity())) * half_length;
            result.largest_shake = std::max({result.largest_shake, chassis.velocity().length(), spin});
        }
    }

private:
    const GameManager& race_;
    float first_x_ = -1e9f;
    float last_x_ = 1e9f;
};

} // namespace

DriveResult drive(Playtest& playtest, DriveStyle style, double seconds, const std::function<bool()>& is_done) {
    const Ref<GameManager> race = wait_for_race(playtest);
    DriveResult result;
    Watch watch(*race);
    // Standing still goes on after the end, to see where the wreck goes.
    const auto going_on = [&] {
        return (style == DriveStyle::still || !race->is_end_game()) && !(is_done && is_done());
    };
    if (going_on()) {
        Foot foot(playtest);
        double next_decision = 0;
        for (long left = std::lround(seconds / playtest.frame_seconds()); left > 0 && going_on(); --left) {
            if (result.seconds >= next_decision && !race->is_end_game()) {
                next_decision = result.seconds + seconds_between_decisions;
                foot.move_to(pedal_for(style, *race->player));
            }
            playtest.frame();
            result.seconds += playtest.frame_seconds();
            if (ground_trigger_v1::is_fly() && !race->is_end_game())
                result.longest_flight = std::max(result.longest_flight, ground_trigger_v1::amount_time_fly());
            watch.look(result, style);
        }
        foot.move_to(Pedal::none);
        playtest.frame();
    }
    result.ending = ending_of(*race);
    result.distance = race->player->position().x;
    result.stars = race->stars_by_distance();
    return result;
}

} // namespace game
