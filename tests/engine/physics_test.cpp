/*
 * Sets up small scenes of bodies, colliders and joints, runs them for an exact number of fixed
 * steps or for a time, and compares the outcome with values worked out by hand. Most scenes come
 * from YAML through build or make, with make_ground and make_cart for the shared pieces. Trigger
 * tests attach a TriggerLog, let steps pass and take what it noted. Rays are cast straight at the
 * scene, in places with no step run beforehand.
 */
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double step = Clock::fixed_step;
constexpr float gravity = 9.81f;

/// Notes trigger events as "+name" and "-name".
class TriggerLog final : public Component {
public:
    std::function<void(Collider&)> on_enter;

    // Leaves the log empty, so each expectation covers just the events since the last take.
    std::vector<std::string> take() { return std::exchange(events_, {}); }

private:
    void on_trigger_enter(Collider& other) override {
        // Noted before on_enter runs, so that an exit which the reaction causes at once comes
        // after its enter in the log.
        events_.push_back("+" + other.object().name);
        if (on_enter) on_enter(other);
    }
    void on_trigger_exit(Collider& other) override { events_.push_back("-" + other.object().name); }

    std::vector<std::string> events_;
};

class PhysicsTest : public EngineTest {
protected:
    // Frames as long as the fixed step keep the two in time, which lets a test count steps
    // exactly.
    void steps(int count) { frames(count, step); }

    Object& make(const std::string& name, std::string_view yaml, Ref<Object> parent = {}) {
        Object& object = build(yaml, parent);
        object.name = name;
        return object;
    }

    /// Level at y = 0 from x = -20 to 200, in edges of half a unit.
    Object& make_ground() {
        // 440 edges need 441 points; the last is at -20 + 0.5 * 440 = 200.
        std::vector<Vec2> points;
        for (int edge = 0; edge <= 440; ++edge) points.push_back({-20 + 0.5f * static_cast<float>(edge), 0});
        Object& ground = create_object("ground");
        ground.add<EdgeCollider>().set_points(points);
        return ground;
    }

    // Built at its riding height. The chassis weighs 10 * 9.81 = 98.1, and each spring carries 245
    // * 0.2 = 49 of it, so at y = 1 the wheels, of radius 0.5 and centred 0.5 lower, just touch a
    // ground at 0. The anchors must match the wheels' positions, and the joints find the wheels by
    // name.
    Object& make_cart() {
        return make("cart", R"(
            position: [0, 1]
            RigidBody: {vehicle: true, mass: 10}
            PolygonCollider: {points: [[-2, -0.3], [2, -0.3], [2, 0.3], [-2, 0.3]]}
            WheelJoint#rear: {connected: rear, anchor: [-1.5, -0.5], stiffness: 245, sag: 0.2, use_motor: true}
            WheelJoint#front: {connected: front, anchor: [1.5, -0.5], stiffness: 245, sag: 0.2}
            children:
              - {name: rear, position: [-1.5, -0.5], RigidBody: {vehicle: true}, CircleCollider: {}}
              - {name: front, position: [1.5, -0.5], RigidBody: {vehicle: true}, CircleCollider: {}})");
    }
};

TEST_F(PhysicsTest, AForceLastsOneStepWithOrWithoutColliders) {
    for (const char* collider : {"", ", CircleCollider: {}"}) {
        RigidBody& body =
            *build(std::string("{RigidBody: {mass: 2, gravity_scale: 0}") + collider + "}").get<RigidBody>();
        body.add_force({100, 0});
        frames(30);
        // One step of 0.02 s gives 100 / 2 * 0.02 = 1. The 30 frames span many steps, so a force
        // that lasted longer would show as a higher speed.
        EXPECT_NEAR(body.velocity().x, 100.0f / 2 * step, 1e-4) << collider;
    }
}

TEST_F(PhysicsTest, ABodyWithoutCollidersFliesAtPixelSpeedsUnderAScaledParent) {
    Object& sprite = create_object("sprite", build("{position: [960, 540], scale: 0.5}"));
    RigidBody& body = sprite.add<RigidBody>();
    body.set_mass(0.001f);
    body.set_gravity_scale(-0.5f);
    // While fixed, the body must stay where it is put, in spite of its gravity scale.
    body.set_type(RigidBody::Type::fixed);
    sprite.set_position({100, 200});
    steps(5);
    EXPECT_EQ(sprite.position(), Vec3(100, 200));

    body.set_type(RigidBody::Type::dynamic);
    body.add_force({40, 0});
    steps(26);
    // The force gives 40 / 0.001 * 0.02 = 800 units a second. The expected way is that of 25
    // steps, 0.5 s, although 26 are run. It is measured in the world, so the parent's scale of 0.5
    // does not shorten it.
    EXPECT_NEAR(sprite.position().x, 100 + 800 * 0.5f, 0.1f);
    // The negative scale makes the body rise at half of gravity, and 0.125 is 0.5 * 0.5 / 2, from
    // half the acceleration times the time squared.
    EXPECT_NEAR(sprite.position().y, 200 + gravity / 2 * 0.125f, 0.05f);
}

// Sixty frames share the 50 fixed steps of a second, so some frames have no step of their own.
// Positions taken straight from the steps would stand still in those frames and jump in others.
// Each frame must instead show 6 / 60 = 0.1 units and 600 / 60 = 10 degrees. The children have
// bodies of their own, so the turning parent must not carry them along.
TEST_F(PhysicsTest, NestedBodiesAreShownMovingEvenlyBetweenSteps) {
    Object& parent = build(R"(
        RigidBody: {gravity_scale: 0, velocity: [6, 0], angular_velocity: 600, angular_drag: 0}
        CircleCollider: {}
        children:
          - {name: moving, position: [0, 5], RigidBody: {gravity_scale: 0, velocity: [-3, 0]}, CircleCollider: {}}
          - {name: still, position: [0, -5], RigidBody: {type: fixed}, CircleCollider: {}})");
    frames(3);
    for (int frame = 0; frame < 60; ++frame) {
        const float x = parent.position().x;
        const float angle = parent.angle();
        const Vec3 child = parent.find("moving")->position();
        frames(1);
        ASSERT_NEAR(parent.position().x - x, 0.1f, 1e-3f);
        // The parent turns 600 degrees during the loop, so the plain difference could be off by a
        // full turn.
        ASSERT_NEAR(wrap_degrees(parent.angle() - angle), 10, 0.01f);
        ASSERT_LT((parent.find("moving")->position() - child - Vec3(-0.05f, 0)).length(), 1e-3f);
        ASSERT_LT((parent.find("still")->position() - Vec3(0, -5)).length(), 1e-3f);
    }
}

TEST_F(PhysicsTest, WritingATransformMovesBodiesAndScenery) {
    Object& ground = make_ground();
    Object& holder = build("children: [{name: ball, position: [0, 0.5], RigidBody: {}, CircleCollider: {}}]");
    Object& ball = holder.child(0);
    wait(2);

    // Moving the parent takes the resting ball along: 4 + 0.5 = 4.5, with room for the little it
    // falls in one step.
    holder.set_position({30, 4});
    steps(1);
    EXPECT_NEAR(ball.position().y, 4.5f, 0.05f);
    ground.set_position({0, -3});
    // No step runs between the move and the ray, so the ray must already see the ground at its new
    // height.
    EXPECT_NEAR(cast_ray({10, 10}, {0, -1}, 100).point.y, -3, 1e-4f);
    wait(3);
    EXPECT_NEAR(ball.position().x, 30, 0.01f);
    EXPECT_NEAR(ball.position().y, -2.5f, 0.02f);
}

TEST_F(PhysicsTest, ACloneAndAReactivatedBodyKeepTheirMotion) {
    Object& ball = build("{RigidBody: {gravity_scale: 0, vehicle: true}, CircleCollider: {}}");
    ball.get<RigidBody>()->add_force({250, 0});
    steps(2);
    // The copy starts on top of the ball, and both must still cover 5 units, so the two vehicle
    // bodies may not push each other apart.
    Object& copy = clone(ball);
    ball.set_active(false);
    ball.set_active(true);
    const float start = ball.position().x;
    // At 250 * 0.02 = 5 units a second for a mass of 1, the expected 5 units are 50 steps' worth.
    steps(51);
    EXPECT_NEAR(copy.position().x - start, 5, 0.01f);
    EXPECT_NEAR(ball.position().x - start, 5, 0.01f);
}

TEST_F(PhysicsTest, MassComesFromSolidCollidersOfTheNearestBodyUntilItIsSet) {
    RigidBody& body = *build(R"(
        RigidBody: {auto_mass: true, gravity_scale: 0, angular_drag: 0}
        BoxCollider: {size: [2, 1]}
        CircleCollider: {radius: 9, is_trigger: true}
        children:
          - {name: part, BoxCollider: {size: [2, 1], density: 2}}
          - {name: other, position: [50, 0], RigidBody: {}, BoxCollider: {}})")
                           .get<RigidBody>();
    // The body's own box counts 2 * 1 = 2 and the part, twice as dense, 4. The trigger adds
    // nothing, and the box of other belongs to that object's own body.
    EXPECT_FLOAT_EQ(body.mass(), 6);

    body.set_mass(12);
    body.add_torque(250);
    steps(1);
    // Both boxes lie on the same spot, so the inertia is that of one 2 by 1 box of mass 12, which
    // is 5. A torque of 250 for one step then gives 250 / 5 * 0.02 = 1 radian a second.
    const float inertia = 12 * (2 * 2 + 1 * 1) / 12.0f;
    EXPECT_NEAR(body.angular_velocity(), to_degrees(250 / inertia * step), 0.01f);
}

TEST_F(PhysicsTest, NothingCatchesOnTheJoinsOfAnEdge) {
    make_ground();
    Object& box = build("{position: [0, 0.515], RigidBody: {velocity: [30, 0]}, BoxCollider: {friction: 0}}");
    // At 0.6 units a step the box covers 150 units and some 300 joins, and stays on the ground,
    // which ends at 200. Without friction, only a caught corner could slow it.
    for (int count = 0; count < 250; ++count) {
        steps(1);
        ASSERT_NEAR(box.get<RigidBody>()->velocity().x, 30, 0.01f);
        ASSERT_NEAR(box.position().y, 0.515f, 0.01f);
    }
}

TEST_F(PhysicsTest, RaysSeeTheNearestSolidThatIsNoVehicle) {
    Object& ground = make_ground();
    make_cart();
    build("{position: [0, 5], CircleCollider: {is_trigger: true}}");
    build("{position: [10, 2], RigidBody: {}, BoxCollider: {}}");

    // The direction has length 3, yet the distance comes back in units: 10, not 10 / 3. On its way
    // the ray passes the trigger and the cart, and both must be ignored.
    const RayHit hit = cast_ray({0, 10}, {0, -3}, 1000);
    EXPECT_EQ(hit.collider, ground.get<Collider>());
    EXPECT_NEAR(hit.distance, 10, 1e-3f);
    EXPECT_NEAR(cast_ray({10, 10}, {0, -1}, 1000).point.y, 2.5f, 1e-3f);
    // In turn, a ray that starts below the ground and points away, one that ends a unit short of
    // it, and one without a direction. Each must return an empty hit.
    for (const RayHit& miss :
         {cast_ray({5, -0.1f}, {0, -1}, 1000), cast_ray({5, 10}, {0, -1}, 9), cast_ray({5, 10}, {0, 0}, 1000)}) {
        EXPECT_FALSE(miss.collider);
        EXPECT_EQ(miss.point, Vec2());
        EXPECT_EQ(miss.distance, 0);
    }
}

TEST_F(PhysicsTest, ARayThroughAJoinOfTheGroundMeetsIt) {
    std::vector<Vec2> points;
    // Near x = 1000 neighbouring floats are about 0.00006 apart, so rounding could let a ray slip
    // between two edges that share a point. The tolerance of 0.0001 in x leaves room for just
    // that.
    for (int edge = 0; edge <= 200; ++edge) {
        const float x = 900 + 0.5f * static_cast<float>(edge);
        points.push_back({x, 3 * std::sin(x / 7) + 0.01f * x});
    }
    create_object("hills").add<EdgeCollider>().set_points(points);
    int misses = 0;
    for (const Vec2 join : points) {
        const RayHit hit = cast_ray({join.x, 60}, {0, -1}, 100);
        const bool is_on_the_join =
            hit.collider && std::abs(hit.point.x - join.x) < 1e-4f && std::abs(hit.point.y - join.y) < 1e-2f;
        misses += is_on_the_join ? 0 : 1;
    }
    EXPECT_EQ(misses, 0);
}

TEST_F(PhysicsTest, ATriggerMeetsAGroundOfManyEdgesOnce) {
    TriggerLog& ground = make_ground().add<TriggerLog>();
    Object& slider = make("slider", R"(
        RigidBody: {type: kinematic, velocity: [20, 0]}
        children: [{name: sensor, BoxCollider: {is_trigger: true, size: [3, 1]}}])");
    TriggerLog& above = slider.add<TriggerLog>();
    // The sensor spans several edges and crosses joins all the time, yet must report one enter.
    // Even the change of size halfway may not end the contact and begin it anew.
    TriggerLog& sensor = slider.child(0).add<TriggerLog>();
    wait(2);
    slider.child(0).get<BoxCollider>()->set_size({5, 1});
    wait(2);
    EXPECT_THAT(sensor.take(), ElementsAre("+ground"));

    slider.get<RigidBody>()->set_velocity({20, 5});
    wait(1);
    EXPECT_THAT(sensor.take(), ElementsAre("-ground"));
    EXPECT_THAT(ground.take(), ElementsAre("+sensor", "-sensor"));
    // Events go to the objects that hold the colliders, so a log on the body above the sensor
    // stays empty.
    EXPECT_THAT(above.take(), IsEmpty());
}

TEST_F(PhysicsTest, ATriggerSwitchedEveryFrameReportsEveryTimeEvenOnAFixedBody) {
    make_ground();
    Object& box = build("{RigidBody: {type: fixed}, BoxCollider: {is_trigger: true}}");
    TriggerLog& log = box.add<TriggerLog>();
    for (int round = 0; round < 3; ++round) {
        EXPECT_THAT(log.take(), IsEmpty());
        steps(1);
        EXPECT_THAT(log.take(), ElementsAre("+ground"));
        box.get<Collider>()->set_enabled(false);
        // Switching off reports the exit at once, without a step. Switching on reports nothing
        // until the next step, which is why the log is empty at the top of each round.
        EXPECT_THAT(log.take(), ElementsAre("-ground"));
        steps(1);
        box.get<Collider>()->set_enabled(true);
    }
}

TEST_F(PhysicsTest, ATriggerThatIsMovedOntoASleepingBodyMeetsIt) {
    make_ground();
    TriggerLog& log = build("{position: [0, 0.5], RigidBody: {}, CircleCollider: {}}").add<TriggerLog>();
    // Turned a quarter about the y axis, the coin is seen edge on, but its circle must keep its
    // full width to reach the ball from 0.5 beside it.
    Object& coin = make("coin", "{position: [9, 1.2], angle: [0, 90, 0], CircleCollider: {is_trigger: true}}");
    wait(2);
    coin.set_position({0.5f, 1.2f});
    steps(2);
    EXPECT_THAT(log.take(), ElementsAre("+coin"));
}

TEST_F(PhysicsTest, ACallbackMayChangeOrDestroyWhatItMeets) {
    const std::pair<const char*, void (*)(Object&)> reactions[] = {
        {"switch off", [](Object& coin) { coin.get<Collider>()->set_enabled(false); }},
        {"destroy the collider", [](Object& coin) { destroy(coin.get<Collider>()); }},
        {"destroy the object", [](Object& coin) { destroy(coin); }},
        {"move away",
         [](Object& coin) {
             coin.set_position({50, 0});
         }},
        {"shrink", [](Object& coin) { coin.get<CircleCollider>()->set_radius(0.1f); }},
    };
    TriggerLog& log = build("{RigidBody: {gravity_scale: 0}, BoxCollider: {is_trigger: true}}").add<TriggerLog>();
    for (const auto& [name, react] : reactions) {
        // The coin reaches from 0.4 and the box to 0.5, so they overlap by 0.1. Shrunk to a radius
        // of 0.1, the coin starts at 0.8 and is clear. Coins that are not destroyed stay in the
        // world and may not report again in later rounds.
        Object& coin = make("coin", "{position: [0.9, 0], CircleCollider: {is_trigger: true}}");
        coin.add<TriggerLog>().on_enter = [&coin, action = react](Collider&) { action(coin); };
        steps(3);
        EXPECT_THAT(log.take(), ElementsAre("+coin", "-coin")) << name;
    }
}

TEST_F(PhysicsTest, APickupTakenByOneColliderIsGoneForTheNext) {
    build("{RigidBody: {}, BoxCollider: {}, CircleCollider: {is_trigger: true}}").name = "car";
    Object& coin = build("CircleCollider: {is_trigger: true}");
    TriggerLog& log = coin.add<TriggerLog>();
    // Both of the car's colliders touch the coin in the same step. Once the first enter has
    // switched the coin off, the second may no longer arrive.
    log.on_enter = [&](Collider&) { coin.get<Collider>()->set_enabled(false); };
    steps(2);
    EXPECT_THAT(log.take(), ElementsAre("+car", "-car"));
}

TEST_F(PhysicsTest, ACartRidesOnItsSpringsAtItsMotorsSpeed) {
    make_ground();
    Object& cart = make_cart();
    wait(2);
    EXPECT_NEAR(cart.position().y, 1, 0.02f);

    cart.get<WheelJoint>()->gear_ratio = 2;
    cart.get<WheelJoint>()->set_motor({-450, 25});
    wait(5);
    // The gear ratio doubles 450 to 900 degrees a second, about 15.7 radians, which at a wheel
    // radius of 0.5 makes 7.85 units a second. A negative motor speed drives towards positive x.
    EXPECT_NEAR(cart.get<RigidBody>()->velocity().x, to_radians(900) * 0.5f, 0.05f);
}

TEST_F(PhysicsTest, AJointHoldsOnlyWhileBothEndsAreActive) {
    make_ground();
    Object& cart = make_cart();
    const auto switch_wheels = [&](bool active) {
        for (Object* wheel : cart.children()) wheel->set_active(active);
        wait(3);
    };
    steps(1);
    switch_wheels(false);
    // Without wheels the chassis lies on its belly, and its lower side is 0.3 below its centre.
    EXPECT_NEAR(cart.position().y, 0.3f, 0.03f);
    cart.set_position({0, 1});
    switch_wheels(true);
    EXPECT_NEAR(cart.position().y, 1, 0.02f);

    // The joints stay on the cart when their other ends are destroyed, and must let go just as
    // they do for inactive wheels.
    for (Object* wheel : cart.children()) destroy(wheel);
    wait(3);
    EXPECT_NEAR(cart.position().y, 0.3f, 0.03f);
}

TEST_F(PhysicsTest, HingedPlanksHangFromTheWorldAndFromEachOther) {
    Object& chain = build(R"(children:
        - {name: first, position: [1, 0], RigidBody: {linear_drag: 2}, BoxCollider: {size: [2, 0.2]},
           HingeJoint: {anchor: [-1, 0]}}
        - {name: second, position: [3, 0], RigidBody: {linear_drag: 2}, BoxCollider: {size: [2, 0.2]},
           HingeJoint: {anchor: [-1, 0], connected: first}})");
    wait(15);
    // The first plank has no connected body and so hangs from the point (0, 0) of the world. Each
    // plank is 2 long, so their centres come to rest at -1 and -3. The drag makes the swinging die
    // down within the 15 seconds.
    EXPECT_LT((chain.find("second")->position() - Vec3(0, -3)).length(), 0.05f);
}

TEST_F(PhysicsTest, ImpossibleShapesAreReportedOrLeftOut) {
    build("{scale: 0, RigidBody: {}, BoxCollider: {}, CircleCollider: {}}");
    build("{EdgeCollider: {points: [[0, 0], [0, 0]]}, PolygonCollider: {points: [[0, 0], [1, 1], [2, 2]]}}");
    make("sliver", "PolygonCollider: {points: [[0, 0], [1, 0]]}");
    steps(3);
    // Shapes that shrink to nothing, such as a scale of 0, a zero-length edge or points on one
    // line, are dropped without a message. Too few points are reported once, under the object's
    // name, and not again with each step.
    EXPECT_THAT(log::take_errors(), ElementsAre("sliver: a polygon collider needs three to eight points"));
}

} // namespace
} // namespace engine
