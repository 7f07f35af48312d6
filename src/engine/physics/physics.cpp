#include "engine/physics/physics.h"

#include "engine/physics/simulation.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr int most_steps_a_frame = 10;
/// Keeps a sum of frame times from falling a hair short of a step.
constexpr double rounding_allowance = 1e-9;

class NearestHit final : public b2RayCastCallback {
public:
    RayHit hit;

    float ReportFixture(b2Fixture* solid, const b2Vec2& point, const b2Vec2& /*normal*/, float fraction) override {
        constexpr float ignore_it = -1;
        const Fixture& fixture = Fixture::of(*solid);
        if (fixture.body && fixture.body->is_vehicle()) return ignore_it;
        hit.collider = fixture.collider;
        hit.point = from_box2d(point);
        return fraction;
    }
};

} // namespace

RayHit cast_ray(Vec2 origin, Vec2 direction, float max_distance) {
    const float length = direction.length();
    const Vec2 end = length > 0 && max_distance > 0 ? origin + direction * (max_distance / length) : origin;
    if (end == origin) return {};

    Simulation& simulation = Simulation::get();
    simulation.catch_up();
    NearestHit nearest;
    simulation.world.RayCast(&nearest, to_box2d(origin), to_box2d(end));
    if (nearest.hit.collider) nearest.hit.distance = (nearest.hit.point - origin).length();
    return nearest.hit;
}

Physics::Physics() : simulation_(std::make_unique<Simulation>()) {}
Physics::~Physics() = default;

void Physics::advance(double seconds) {
    owed_ = std::min(owed_ + seconds, most_steps_a_frame * Clock::fixed_step);
    Clock& clock = Clock::get();
    for (; owed_ >= Clock::fixed_step - rounding_allowance; owed_ -= Clock::fixed_step) {
        simulation_->show(1);
        World::get().run_starts();
        clock.is_in_physics_step = true;
        World::get().run_fixed_updates();
        simulation_->step();
        clock.is_in_physics_step = false;
    }
    simulation_->show(static_cast<float>(owed_ / Clock::fixed_step));
}

} // namespace engine
