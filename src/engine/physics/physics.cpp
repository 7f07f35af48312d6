#include "engine/physics/physics.h"

#include "engine/physics/simulation.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr int most_steps_a_frame = 10;
/// Keeps a sum of frame times from falling a hair short of a step.
constexpr double rounding_allowance = 1e-9;
/// How far aside a ray is cast again when it slips between two edges at the point where they join.
constexpr float join_allowance = 1e-3f;

class NearestHit final : public b2RayCastCallback {
public:
    RayHit hit;

    float ReportFixture(b2Fixture* solid, const b2Vec2& point, const b2Vec2& /*normal*/, float fraction) override {
        constexpr float ignore_it = -1;
        const Fixture& fixture = Fixture::of(*solid);
        if (fixture.body && fixture.body->is_vehicle()) return ignore_it;
        // A ray cast again beside the first keeps the nearest hit of both.
        if (fraction > nearest_fraction) return nearest_fraction;
        hit.collider = fixture.collider;
        hit.point = from_box2d(point);
        nearest_fraction = fraction;
        return fraction;
    }

    float nearest_fraction = 1;
};

/// Rounding can put a ray through a join of the ground just past the end of both edges that meet there.
RayHit cast_beside_joins(b2World& world, Vec2 origin, Vec2 end) {
    NearestHit nearest;
    world.RayCast(&nearest, to_box2d(origin), to_box2d(end));
    if (nearest.hit.collider) return nearest.hit;

    const Vec2 aside = Vec2{origin.y - end.y, end.x - origin.x} * (join_allowance / (end - origin).length());
    for (const Vec2 shift : {aside, -aside}) world.RayCast(&nearest, to_box2d(origin + shift), to_box2d(end + shift));
    if (nearest.hit.collider) nearest.hit.point = origin + (end - origin) * nearest.nearest_fraction;
    return nearest.hit;
}

} // namespace

RayHit cast_ray(Vec2 origin, Vec2 direction, float max_distance) {
    const float length = direction.length();
    const Vec2 end = length > 0 && max_distance > 0 ? origin + direction * (max_distance / length) : origin;
    if (end == origin) return {};

    Simulation& simulation = Simulation::get();
    simulation.catch_up();
    RayHit hit = cast_beside_joins(simulation.world, origin, end);
    if (hit.collider) hit.distance = (hit.point - origin).length();
    return hit;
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
