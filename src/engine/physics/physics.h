#pragma once

#include "engine/base/math.h"
#include "engine/base/service.h"
#include "engine/scene/ref.h"

#include <memory>

namespace engine {

class Collider;
class Simulation;

/// A miss has no collider, the point (0, 0) and distance 0.
struct RayHit {
    Ref<Collider> collider;
    Vec2 point;
    float distance = 0;
};

/// The nearest solid collider that is not part of a vehicle.
RayHit cast_ray(Vec2 origin, Vec2 direction, float max_distance);

class Physics : public Service<Physics> {
public:
    Physics();
    ~Physics();

    /// Runs the steps that `seconds` of game time make due, each with its fixed updates before it and its trigger
    /// events after it, and leaves the objects between their last two poses.
    void advance(double seconds);

private:
    std::unique_ptr<Simulation> simulation_;
    /// Game time that no step has covered yet.
    double owed_ = 0;
};

} // namespace engine
