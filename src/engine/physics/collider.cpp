/*
 * Turns the settings of colliders into Box2D shapes and keeps their fixtures up to date. A changed
 * property drops the fixture at once through refit(), which asks the Simulation for a new fit;
 * fit() then builds the shape relative to the body that carries it, or to the world when there is
 * none. The concrete colliders differ in make_shape(), which bounds() and contains() call for
 * themselves, so both answer without a fixture.
 */
#include "engine/physics/collider.h"

#include "engine/physics/simulation.h"

namespace engine {
namespace {

/// Box2D cannot tell points apart that lie closer than this.
constexpr float finest_detail = 2 * b2_linearSlop;

// Cross product over base length is the third corner's distance from the line through the first
// two: for (0, 0), (2, 0), (2, 1) it is 2 / 2 = 1. Only the left side counts, but each pair is
// tried in both orders, so either winding can pass.
bool spans_an_area(const std::vector<b2Vec2>& corners) {
    for (const b2Vec2& second : corners)
        for (const b2Vec2& third : corners) {
            const b2Vec2 base = second - corners.front();
            const float length = base.Length();
            if (length > finest_detail && b2Cross(base, third - corners.front()) > length * finest_detail) return true;
        }
    return false;
}

/// Null for one that has been scaled to nothing.
std::unique_ptr<b2Shape> make_polygon(const std::vector<Vec2>& points, const Placement& placement) {
    std::vector<b2Vec2> corners;
    corners.reserve(points.size());
    for (const Vec2 point : points) corners.push_back(to_box2d(placement.point(point)));
    // Box2D cannot form a polygon from corners that coincide or lie on one line, so these must not
    // reach Set(). It builds a convex hull, so the reversed order that a mirrored scale gives does
    // not matter.
    if (!spans_an_area(corners)) return nullptr;
    auto polygon = std::make_unique<b2PolygonShape>();
    polygon->Set(corners.data(), static_cast<int32>(corners.size()));
    return polygon;
}

} // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

Rect Collider::bounds() const {
    const Placement placement = Placement::of(*this, nullptr);
    const std::unique_ptr<b2Shape> shape = make_shape(placement);
    if (!shape) return {placement.origin, placement.origin};
    // The radius of any other shape is only the skin that keeps contacts stable.
    if (shape->GetType() != b2Shape::e_circle) shape->m_radius = 0;
    // The shape was built in world coordinates, hence the identity transform.
    const b2AABB box = bounding_box(*shape, b2Transform({0, 0}, b2Rot(0)));
    return {from_box2d(box.lowerBound), from_box2d(box.upperBound)};
}

// False everywhere for an edge collider, as a Box2D chain has no inside.
bool Collider::contains(Vec2 world_point) const {
    const std::unique_ptr<b2Shape> shape = make_shape(Placement::of(*this, nullptr));
    return shape && shape->TestPoint(b2Transform({0, 0}, b2Rot(0)), to_box2d(world_point));
}

void Collider::on_enable() {
    refit();
}

void Collider::on_disable() {
    fixture_.reset();
    Simulation::get().triggers.part(*this);
}

// While the collider is not running this requests nothing; on_enable() calls it again.
void Collider::refit() {
    fixture_.reset();
    if (is_running()) Simulation::get().request_fit(*this);
}

void Collider::fit() {
    object().watch_moves();
    RigidBody* body = running_body_at(&object());
    const Placement placement = Placement::of(*this, body ? &body->object() : nullptr);
    // Compares with the placement that the fixture was built at, not with the last call, so drift
    // adds up: at 0.0004 a call, the third (0.0012) exceeds the tolerance of 0.001 and rebuilds.
    if (fixture_ && fixture_->body == body && fixture_->placement.is_near(placement)) return;

    // Goes first, because make_shape() may raise or return null, and neither may leave the
    // outdated shape behind.
    fixture_.reset();
    if (auto shape = make_shape(placement))
        fixture_ = std::make_unique<Fixture>(*this, body, placement, std::move(shape));
}

void CircleCollider::describe(Schema<CircleCollider>& schema) {
    Collider::describe(schema);
    schema.field("radius", &CircleCollider::radius_);
}

std::unique_ptr<b2Shape> CircleCollider::make_shape(const Placement& placement) const {
    auto circle = std::make_unique<b2CircleShape>();
    circle->m_p = to_box2d(placement.origin);
    // A circle cannot be stretched, so the larger scale wins: radius 0.5 at scale (2, -3) gives
    // 1.5.
    circle->m_radius = radius_ * std::max(std::abs(placement.scale.x), std::abs(placement.scale.y));
    return circle->m_radius < finest_detail ? nullptr : std::move(circle);
}

void BoxCollider::describe(Schema<BoxCollider>& schema) {
    Collider::describe(schema);
    schema.field("size", &BoxCollider::size_);
}

std::unique_ptr<b2Shape> BoxCollider::make_shape(const Placement& placement) const {
    const Vec2 half = size_ / 2;
    return make_polygon({-half, {half.x, -half.y}, half, {-half.x, half.y}}, placement);
}

void PolygonCollider::describe(Schema<PolygonCollider>& schema) {
    Collider::describe(schema);
    schema.field("points", &PolygonCollider::points_);
}

std::unique_ptr<b2Shape> PolygonCollider::make_shape(const Placement& placement) const {
    if (points_.size() < 3 || points_.size() > b2_maxPolygonVertices)
        throw Error("a polygon collider needs three to eight points");
    return make_polygon(points_, placement);
}

void EdgeCollider::describe(Schema<EdgeCollider>& schema) {
    Collider::describe(schema);
    schema.field("points", &EdgeCollider::points_);
}

// One chain rather than separate edges: each link knows its neighbours, so nothing catches on the joins.
std::unique_ptr<b2Shape> EdgeCollider::make_shape(const Placement& placement) const {
    std::vector<b2Vec2> links;
    // Box2D's chains are solid on their right.
    for (auto point = points_.rbegin(); point != points_.rend(); ++point) {
        const b2Vec2 next = to_box2d(placement.point(*point));
        if (links.empty() || b2Distance(links.back(), next) > finest_detail) links.push_back(next);
    }
    if (links.size() < 2) return nullptr;

    // The neighbours beyond both ends continue the line straight on: links (3, 0), (1, 0), (0, 0)
    // get (5, 0) before and (-1, 0) after.
    const b2Vec2 before = 2 * links.front() - links[1];
    const b2Vec2 after = 2 * links.back() - links[links.size() - 2];
    auto chain = std::make_unique<b2ChainShape>();
    chain->CreateChain(links.data(), static_cast<int32>(links.size()), before, after);
    return chain;
}

REGISTER_COMPONENT(CircleCollider);
REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(PolygonCollider);
REGISTER_COMPONENT(EdgeCollider);

} // namespace engine
