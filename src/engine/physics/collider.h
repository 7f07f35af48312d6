#pragma once

#include "engine/content/schema.h"

namespace engine {

/// A shape of the nearest rigid body at or above its object, or a static one. Disabling it sends its trigger exits,
/// and enabling it sends enters at the next physics step.
class Collider : public Component {
public:
    bool is_trigger() const { return is_trigger_; }
    void set_trigger(bool is_trigger);
    void set_offset(Vec2 offset);

    /// In the world.
    Rect bounds() const;
    bool contains(Vec2 world_point) const;

private:
    bool is_trigger_ = false;
};

class CircleCollider final : public Collider {
public:
    float radius() const;
};

class BoxCollider final : public Collider {
public:
    void set_size(Vec2 size);
};

/// Convex, of at most eight points.
class PolygonCollider final : public Collider {};

/// A line with no inside.
class EdgeCollider final : public Collider {
public:
    const std::vector<Vec2>& points() const;
    void set_points(std::vector<Vec2> points);
};

} // namespace engine
