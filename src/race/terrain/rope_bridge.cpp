/*
 * Hangs a bridge by sampling a parabola below the straight line between its ends, laying a plank
 * from each sample to the next and hinging it to the plank before. The posts at the two ends come
 * last.
 */
#include "race/terrain/rope_bridge.h"

#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"

namespace game {
namespace {

/// From the road down to the hinges, so that no plank's corner stands proud of it.
constexpr Vec2 hinge_drop{0, -0.2f};
/// Each plank is a body of the physics, which slows with every one.
constexpr float most_planks = 200;

} // namespace

REGISTER_COMPONENT(RopeBridge);

void RopeBridge::describe(Schema<RopeBridge>& schema) {
    schema.field("plank", &RopeBridge::plank);
    schema.field("plank_length", &RopeBridge::plank_length);
    schema.field("post", &RopeBridge::post);
    schema.field("slack", &RopeBridge::slack);
}

void RopeBridge::hang(Vec2 from, Vec2 to) {
    const float span = (to - from).length();
    // The condition is negated so that a NaN, which fails every comparison, is refused too.
    if (!(plank_length > 0 && span / plank_length <= most_planks && std::isfinite(slack)))
        throw Error(fmt::format("a rope bridge of {} m cannot have planks {} m long and a slack of {}", span,
                                plank_length, slack));
    const int count = static_cast<int>(std::ceil(span / plank_length));
    const auto hinge = [&](int index) {
        const float t = static_cast<float>(index) / static_cast<float>(count);
        // The sag is nothing at either end and greatest at t = 0.5, where a span of 30 m with a
        // slack of 0.03 hangs 0.9 m low.
        return mix(from, to, t) + hinge_drop - Vec2{0, 4 * t * (1 - t) * slack * span};
    };

    Ref<RigidBody> previous;
    for (int index = 0; index < count; ++index) {
        const Vec2 along = hinge(index + 1) - hinge(index);
        const Pose pose{hinge(index) + along / 2, to_degrees(std::atan2(along.y, along.x))};
        Object& piece = instantiate(plank, object(), pose);
        const Vec2 half{along.length() / 2, 0};

        HingeJoint& left = piece.add<HingeJoint>();
        left.anchor = -half;
        left.connected = previous;
        // The last plank alone gets a second hinge, at its far end, with no other plank to
        // connect.
        if (index == count - 1) piece.add<HingeJoint>().anchor = half;
        previous = piece.get<RigidBody>();
    }
    for (const Vec2 end : {from, to}) instantiate(post, object(), Pose{end});
}

} // namespace game
