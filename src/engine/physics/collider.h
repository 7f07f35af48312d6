#pragma once

#include "engine/content/schema.h"

class b2Shape;

namespace engine {

class Fixture;
struct Placement;

/// A shape of the nearest rigid body at or above its object, or a static one. Disabling it sends its trigger exits,
/// and enabling it sends enters at the next physics step. Two colliders of one body, or of none, never meet.
class Collider : public Component {
public:
    ~Collider() override;

    template <class T>
    static void describe(Schema<T>& schema) {
        schema.field("is_trigger", &Collider::is_trigger_);
        schema.field("offset", &Collider::offset_);
        schema.field("friction", &Collider::friction_);
        schema.field("bounciness", &Collider::bounciness_);
        schema.field("density", &Collider::density_);
    }

    bool is_trigger() const { return is_trigger_; }
    void set_trigger(bool is_trigger) { change(is_trigger_, is_trigger); }
    Vec2 offset() const { return offset_; }
    void set_offset(Vec2 offset) { change(offset_, offset); }
    /// Two colliders rub by the geometric mean of their frictions.
    float friction() const { return friction_; }

    /// In the world.
    Rect bounds() const;
    bool contains(Vec2 world_point) const;

protected:
    Collider();

    template <class Value>
    void change(Value& property, Value value) {
        if (property == value) return;
        property = std::move(value);
        refit();
    }

private:
    friend class Fixture;
    friend class Simulation;

    void on_enable() final;
    void on_disable() final;

    /// Null while there is nothing to collide with. Raises an `Error` for an impossible shape.
    virtual std::unique_ptr<b2Shape> make_shape(const Placement& placement) const = 0;
    /// Takes the shape out of the simulation, which puts it in anew before it is next needed.
    void refit();
    /// Brings the shape in line with the object's place and body.
    void fit();

    bool is_trigger_ = false;
    Vec2 offset_;
    float friction_ = 1;
    float bounciness_ = 0;
    float density_ = 1;
    std::unique_ptr<Fixture> fixture_;
};

class CircleCollider final : public Collider {
public:
    static void describe(Schema<CircleCollider>& schema);

    float radius() const { return radius_; }
    void set_radius(float radius) { change(radius_, radius); }

private:
    std::unique_ptr<b2Shape> make_shape(const Placement& placement) const override;

    float radius_ = 0.5f;
};

class BoxCollider final : public Collider {
public:
    static void describe(Schema<BoxCollider>& schema);

    Vec2 size() const { return size_; }
    void set_size(Vec2 size) { change(size_, size); }

private:
    std::unique_ptr<b2Shape> make_shape(const Placement& placement) const override;

    Vec2 size_{1, 1};
};

/// Convex, of at most eight points.
class PolygonCollider final : public Collider {
public:
    static void describe(Schema<PolygonCollider>& schema);

    void set_points(std::vector<Vec2> points) { change(points_, std::move(points)); }

private:
    std::unique_ptr<b2Shape> make_shape(const Placement& placement) const override;

    std::vector<Vec2> points_;
};

/// A line with no inside. It stops what comes from its left side: from above, when its points run from left to right.
class EdgeCollider final : public Collider {
public:
    static void describe(Schema<EdgeCollider>& schema);

    const std::vector<Vec2>& points() const { return points_; }
    void set_points(std::vector<Vec2> points) { change(points_, std::move(points)); }

private:
    std::unique_ptr<b2Shape> make_shape(const Placement& placement) const override;

    std::vector<Vec2> points_;
};

} // namespace engine
