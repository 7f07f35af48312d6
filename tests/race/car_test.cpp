/*
 * Runs races with the real vehicles in simulated time and checks their physics, sound, camera and
 * flight rewards. A test starts a race with a vehicle number and, where needed, an upgrade level
 * and a road shape; it then places the car or works the pedals, lets time pass and reads the state
 * back. Rules that hold for the whole garage run once per vehicle, while the other tests mostly
 * use the jeep and figures worked out for it. Tests that start several races fetch their objects
 * again after each start.
 */
#include "core/game_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "playtest/drive.h"
#include "race/auto_bound_test.h"
#include "race/ground_trigger_v1.h"
#include "race/terrain/course.h"
#include "support/content_counts.h"
#include "support/driving_test.h"

namespace game {
namespace {

constexpr int jeep = 0;
constexpr int police = 2;
constexpr int muscle = 4;
constexpr int monster = 6;
// Levels count from 0, so the highest is one below their number.
constexpr int top_level = game_data::level - 1;

// The road is flat up to x = 12, so the car starts level, and the waves then grow to full height
// at x = 72. There they stay within 3 * (4 + 1.3 + 0.2) = 16.5 of zero.
float rough_road(float x) {
    const float waves = 4 * std::sin(x / 23) + 1.3f * std::sin(x / 9.1f) + 0.2f * std::sin(x / 3.7f);
    return std::clamp((x - 12) / 60, 0.0f, 1.0f) * 3 * waves;
}

/// Between a tyre and the road straight below its hub; negative when it has sunk in.
float clearance(const Object& wheel) {
    // A hub 0.4 above the road with a radius of 0.5 gives -0.1. On a slope a touching tyre reads a
    // little above zero, because the distance is taken straight down and not square to the road.
    const RayHit road = cast_ray(wheel.position().xy(), {0, -1}, 100);
    return road.distance - wheel.get<CircleCollider>()->radius();
}

class CarTest : public DrivingTest {
protected:
    static float motor_speed() { return car().get<WheelJoint>()->motor().speed; }
    // A flame is counted by its emitter named "core", so other emitters below the body do not add
    // to the number.
    static int flames() {
        return static_cast<int>(std::ranges::count_if(body().get_all_below<ParticleEmitter>(), [](const auto& emitter) {
            return emitter->object().name == "core";
        }));
    }
    // The body and the group of wheels are turned separately before the whole vehicle moves;
    // turning the body alone would pull the wheels away from their joints. The car always lands at
    // x = 0, and its speed is left as it was.
    static void lift_car(float height, float angle = 0) {
        body().set_angle(angle);
        vehicle().find("Wheels")->set_angle(angle);
        vehicle().set_position({0, height});
    }
};

class EveryVehicle : public CarTest, public testing::WithParamInterface<int> {};
// The end of the range is excluded, so the numbers run from 0 to one below the count, and a
// vehicle added to the content is tested without a change here.
INSTANTIATE_TEST_SUITE_P(Garage, EveryVehicle, testing::Range(0, vehicles_in_content()));

TEST_P(EveryVehicle, RestsStillAndLevelWithItsTyresOnTheRoad) {
    start_race(GetParam());
    play().wait(1);
    // The place is taken after one second, so that the springs settling at the start do not count
    // as movement.
    const Vec3 place = body().position();
    watch_for(3, [&] {
        ASSERT_LT((body().position() - place).length(), 0.002f);
        ASSERT_TRUE(car().isGrounded);
    });
    EXPECT_NEAR(tilt(), 0, 0.5f);
    for (const Object* wheel : wheels()) EXPECT_NEAR(clearance(*wheel), 0, 0.015f);
    // Adding the anchor's height to that of the body works only because the car has just been
    // found level.
    for (const Ref<WheelJoint>& joint : body().get_all<WheelJoint>())
        EXPECT_NEAR(joint->connected->object().position().y, place.y + joint->anchor.y, 0.02f);
    // The nitro sets the angular drag to 25 minus the chassis mass, which has to stay above zero.
    EXPECT_LT(chassis().mass(), 25);
}

TEST_P(EveryVehicle, CruisesWithoutJudderAndSeesTheRoadAhead) {
    start_race(GetParam(), top_level);
    play().press("gas_btn");
    play().wait(7);
    float x = body().position().x;
    // The first stride is estimated from the speed at 60 frames a second; after that, each frame
    // is compared with the one before.
    float stride = chassis().velocity().x / 60;
    watch_for(3, [&] {
        const float moved = body().position().x - std::exchange(x, body().position().x);
        // Half a hundredth per frame is a change in speed of about 0.3 a second, so even a small
        // stutter fails.
        ASSERT_NEAR(moved, std::exchange(stride, moved), 0.005f);
        ASSERT_TRUE(car().isGrounded);
        const Vec3 on_screen = Camera::main()->world_to_viewport(body().position());
        ASSERT_LT((on_screen.xy() - Vec2{0.3f, 0.5f}).length(), 1e-4f);
        // The view must widen with speed so that it shows about 1.6 seconds of road: at a speed of
        // 28 that is some 45 units.
        const float road_ahead = Camera::main()->projection().view_at(0).max.x - body().position().x;
        ASSERT_NEAR(road_ahead / car().speed, 1.6f, 0.1f);
    });
    EXPECT_GT(car().speed, 28);
}

TEST_P(EveryVehicle, KeepsItsWheelsOnTheirStrutsAndAboveARoughRoad) {
    start_race(GetParam(), top_level, rough_road);
    // The drop adds a hard landing to the rough road, which strains the struts most.
    lift_car(20);
    float deepest = 0;
    float furthest = 0;
    // 200 rounds of 0.1 seconds make 20 seconds of driving, with the wheels measured after each
    // round.
    for (int round = 0; round < 200; ++round) {
        ASSERT_EQ(drive(play(), DriveStyle::careful, 0.1).ending, "none");
        for (const Ref<WheelJoint>& joint : body().get_all<WheelJoint>()) {
            const Object& wheel = joint->connected->object();
            deepest = std::min(deepest, clearance(wheel));
            // In the body's own space the anchor stands still, so the distance from it shows how
            // far the strut has moved however the car is tilted. Only the part beyond the allowed
            // travel counts.
            const Vec2 hub = body().world_transform().local_point(wheel.position()).xy();
            furthest = std::max(furthest, (hub - joint->anchor).length() - joint->travel);
        }
    }
    EXPECT_GT(body().position().x, 200);
    EXPECT_GT(deepest, -0.05f);
    EXPECT_LT(furthest, 0.1f);
}

TEST_P(EveryVehicle, SurvivesANitroBoostWithTheGasHeld) {
    start_race(GetParam());
    play().press("gas_btn");
    play().wait(4);
    play().tap("NO2_btn");
    play().wait(6);
    EXPECT_FALSE(race().is_end_game());
    EXPECT_NEAR(tilt(), 0, 5);
}

TEST_P(EveryVehicle, CrashesOnItsRoof) {
    start_race(GetParam());
    // A free fall from 3.5 takes about 0.85 seconds, so the roof has met the road within the
    // second that follows.
    lift_car(3.5f, 180);
    play().wait(1);
    EXPECT_TRUE(race().is_dead_finish_work);
}

// From level 0 to 4 a level is worth 80 power, 1.2 top speed, -20 rotation and 0.02 fuel time. The
// row for 15 equals nine such steps, as in 1200 + 9 * 80 = 1920, so the values stop there instead
// of growing on. A negative level reads as 0.
TEST_F(CarTest, StoredLevelsSetTheCarUpAndStayWithinTheCurves) {
    const struct {
        int stored;
        float power, top_speed, rotation, fuel_time;
    } cases[] = {{0, 1200, 23, 400, 0.1f},
                 {4, 1520, 27.8f, 320, 0.18f},
                 {15, 1920, 33.8f, 220, 0.28f},
                 {-3, 1200, 23, 400, 0.1f}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.stored);
        start_race(police, row.stored);
        EXPECT_EQ(car().motorPower, row.power);
        EXPECT_NEAR(car().maxSpeed, row.top_speed, 1e-4f);
        EXPECT_NEAR(car().RotateForce_for_MASS_10, row.rotation, 1e-3f);
        EXPECT_NEAR(race().FuelTime, row.fuel_time, 1e-5f);
    }
}

TEST_F(CarTest, AStoredVehicleThatDoesNotExistIsTheFirst) {
    for (const int stored : {-1, vehicles_in_content()}) {
        start_race(stored, top_level);
        EXPECT_EQ(vehicle().name, "jeep(Clone)");
        // 1200 is the power at level 0, so the top level passed along with the bad number does not
        // reach the jeep.
        EXPECT_EQ(car().motorPower, 1200);
    }
}

TEST_F(CarTest, GasDrivesReleaseCoastsAndBrakeReverses) {
    start_race(jeep);
    play().press("gas_btn");
    play().wait(0.3);
    EXPECT_TRUE(car().wheelParticle->emitting);
    play().wait(6);
    EXPECT_FALSE(car().wheelParticle->emitting);
    // The motor turns 1200 degrees a second, which is 20.94 radians; times 0.85 that is a speed of
    // 17.8.
    EXPECT_NEAR(car().speed, to_radians(1200) * 0.85f, 0.1f);
    EXPECT_NEAR(car().RPM_percent(), 1200 / 1920.0f, 0.01f);
    EXPECT_NEAR(car().EngineSoundS->pitch, 2.4f, 0.01f);

    play().release("gas_btn");
    play().wait(2);
    // Forward is negative for the motor. Without gas its speed decays by a factor of exp(-0.3) a
    // second, which leaves about -659 after two seconds.
    EXPECT_NEAR(motor_speed(), -1200 * std::exp(-0.3f * 2), 10);
    EXPECT_NEAR(car().EngineSoundS->pitch, 1, 0.01f);

    play().press("brake_btn");
    play().wait(4);
    EXPECT_LT(chassis().velocity().x, -10);
    EXPECT_LT(car().speed, -10);
}

TEST_F(CarTest, DustStopsWhenTheGasIsLetGoAtLowSpeed) {
    start_race(jeep);
    play().tap("gas_btn");
    play().wait(0.1);
    EXPECT_FALSE(car().wheelParticle->emitting);
}

TEST_F(CarTest, TheSpeedUpgradeLimitsAStrongerEngine) {
    start_race(monster, top_level);
    // The limit is lowered after the start, because starting the race sets it from the stored
    // level.
    car().maxSpeed = 23;
    play().press("gas_btn");
    play().wait(7);
    watch_for(2, [] { ASSERT_NEAR(car().speed, 23, 1); });
}

// A car counts as airborne only after a short delay: at 0.25 seconds it is still grounded, and at
// 0.5 the pedals tilt it. The sign lets one expectation serve both pedals, which turn the car by
// about 32 degrees in opposite directions.
TEST_F(CarTest, InTheAirThePedalsTiltTheCarAndLeaveTheMotor) {
    for (const auto& [pedal, sign] : {std::pair{"gas_btn", 1.0f}, {"brake_btn", -1.0f}}) {
        start_race(jeep);
        lift_car(30);
        play().wait(0.25);
        EXPECT_TRUE(car().isGrounded) << "a hop does not count";
        play().wait(0.25);
        play().press(pedal);
        play().wait(0.5);
        EXPECT_NEAR(tilt() * sign, 32, 8);
        EXPECT_EQ(motor_speed(), 0);
        EXPECT_NEAR(CarController::fly_distance, body().position().y, 1e-3f);
    }
}

TEST_F(CarTest, TiltSupportPushesAWheelieDown) {
    // Both runs are the same wheelie and differ only in the flag, so the gap of 3 degrees comes
    // from the support force.
    const auto tilt_after_wheelie = [this](bool is_supported) {
        start_race(jeep);
        car().is_need_support_force = is_supported;
        lift_car(1.2f, 50);
        play().press("gas_btn");
        play().wait(0.5);
        return tilt();
    };
    EXPECT_LT(tilt_after_wheelie(true), tilt_after_wheelie(false) - 3);
}

TEST_F(CarTest, NitroJumpsThenThrustsAndIsOverAfterItsFlame) {
    start_race(jeep);
    const float usual_drag = chassis().angular_drag();
    float whole_mass = chassis().mass();
    for (const Object* wheel : wheels()) whole_mass += wheel->get<RigidBody>()->mass();
    // The change of speed that one unit of force gives in a physics step of 0.02 seconds. The
    // wheels count in the mass because the chassis drags them along through the joints.
    const float speed_per_force = car().MASS_RATE() * 0.02f / whole_mass;

    car().NO2_boot();
    play().wait(0.2);
    // The upward push is 7500 + 750, less the 1.96 that gravity takes away in 0.2 seconds. Forward
    // thrust has not begun yet.
    EXPECT_NEAR(chassis().velocity().y, (7500 + 750) * speed_per_force - 9.81f * 0.2f, 1);
    EXPECT_NEAR(chassis().velocity().x, 0, 0.3f);
    EXPECT_EQ(flames(), 2);
    EXPECT_EQ(chassis().angular_drag(), 25 - chassis().mass());

    // By 0.4 seconds the forward force has added up to 11250 and one of the two flames has gone
    // out.
    play().wait(0.2);
    EXPECT_NEAR(chassis().velocity().x, 11250 * speed_per_force, 0.5f);
    EXPECT_EQ(flames(), 1);

    play().wait(2);
    EXPECT_EQ(flames(), 0);
    // The drag raised for the boost must be put back, or the car would turn sluggishly for the
    // rest of the race.
    EXPECT_EQ(chassis().angular_drag(), usual_drag);
}

TEST_F(CarTest, NitroTurnsATiltedCarBack) {
    // Both directions are tried, because a correction with a fixed sign would right one car and
    // roll the other over.
    for (const float angle : {70.0f, -70.0f}) {
        start_race(jeep);
        lift_car(20, angle);
        car().NO2_boot();
        play().wait(2.2);
        EXPECT_LT(std::abs(tilt()), 45) << angle;
    }
}

// The payments are expected about 1.05, 2.05 and 4.05 seconds after take-off. From a height of 110
// the fall lasts about 4.7 seconds, so the car is down before another one could fall due at 6.05.
// A stored time of 0 means that nothing has been paid yet.
TEST_F(CarTest, ALongFlightPaysAfterOneSecondAndThenEveryTwo) {
    start_race(jeep);
    const game_controller& hub = *game_controller::Instance;
    const float take_off = now();
    lift_car(110);
    play().wait(0.95);
    EXPECT_EQ(hub.last_time_wing_level_1, 0);
    play().wait(2);
    EXPECT_NEAR(hub.last_time_wing_level_2 - take_off, 2.05f, 0.05f);
    play().wait(4);
    EXPECT_NEAR(hub.last_time_wing_level_1 - take_off, 1.05f, 0.05f);
    EXPECT_NEAR(hub.last_time_wing_level_2 - take_off, 4.05f, 0.07f);
    EXPECT_EQ(body().get<ground_trigger_v1>()->count_effect_special, 2);
    EXPECT_FALSE(ground_trigger_v1::is_fly());
}

TEST_F(CarTest, AFlightAfterTheEndPaysNothing) {
    start_race(jeep);
    race().is_dead_finish_work = true;
    // A fall from 60 takes about 3.5 seconds, so the car is in the air throughout the wait, long
    // enough for both kinds of payment.
    lift_car(60);
    play().wait(3);
    EXPECT_EQ(game_controller::Instance->last_time_wing_level_1, 0);
    EXPECT_EQ(game_controller::Instance->last_time_wing_level_2, 0);
}

TEST_F(CarTest, ABridgeCountsAsRoadAndOtherThingsDoNot) {
    for (const auto& [tag, is_road] : {std::pair{"rope2D", true}, {"Scenery", false}}) {
        start_race(jeep);
        find_named("road")->tag = tag;
        // The sign is set to flying by hand, so the car is grounded afterwards only if touching
        // the retagged road clears it.
        ground_trigger_v1::is_fly_sign = true;
        play().wait(0.5);
        EXPECT_EQ(car().isGrounded, is_road);
        lift_car(3.5f, 180);
        play().wait(1);
        EXPECT_EQ(race().is_dead_finish_work, is_road);
    }
}

TEST_F(CarTest, AWreckTumblesOnWithoutItsWheelsAndIsNotSetUpAgain) {
    start_race(jeep);
    play().press("gas_btn");
    play().wait(5);
    // The crash puts another object in the place of the body. These references keep hold of the
    // old body and one of its wheels for the comparisons below.
    const Ref<Object> original = body();
    const Ref<Object> wheel = wheels().front();
    const float mass = chassis().mass();
    race().isDead = true;
    race().StartDead();
    while (original->is_active()) play().frame();
    const Vec3 camera = Camera::main()->object().position();

    ASSERT_NE(&body(), original.get());
    play().wait(0.1);
    EXPECT_GT(chassis().velocity().x, 15);
    // Setting the wreck up like a new car could change its mass, so an equal mass shows that this
    // did not happen.
    EXPECT_EQ(chassis().mass(), mass);
    EXPECT_FALSE(car().get<AudioSource>()->is_playing());
    // At a speed above 15 the wreck covers about 1.5 units in this tenth of a second, so a camera
    // that still followed it would have moved.
    EXPECT_LT((Camera::main()->object().position() - camera).length(), 1e-3f);

    play().wait(4);
    EXPECT_LT(body().position().y, 0.5f);
    EXPECT_LT(chassis().velocity().length(), 0.1f);
    // The wheel belongs to the car before the crash and has to be left behind, not carried along
    // by the wreck.
    EXPECT_GT((wheel->position() - body().position()).length(), 5);
}

TEST_F(CarTest, TheDrivenWheelStopsWithTheCarAtTheFlag) {
    start_race(jeep);
    race().finish_point_1_star->set_position({50, 0});
    EXPECT_EQ(drive(play(), DriveStyle::flat_out, 10).ending, "win");
    play().wait(1);
    EXPECT_NEAR(wheels().front()->get<RigidBody>()->angular_velocity(), 0, 1);
}

TEST_F(CarTest, OnlyAWheelThatMeetsTheGroundFromBelowIsLifted) {
    for (const auto& [height, lift] : {std::pair{-0.3f, 0.7f}, {0.86f, 0.0f}}) {
        start_race(jeep);
        Object& wheel = *wheels().back();
        // Without the body nothing pulls at the wheel, and as a fixed one it does not fall, so
        // only the lift can move it.
        body().set_active(false);
        wheel.get<RigidBody>()->set_type(RigidBody::Type::fixed);
        // The wheel is held high first, so that placing it at the tested height starts a new
        // contact. A hub at -0.3 is raised by 0.7 to 0.4, while one at 0.86 stays.
        for (const float y : {10.0f, height}) {
            wheel.set_position({5, y});
            play().wait(0.1);
        }
        EXPECT_NEAR(wheel.position().y, height + lift, 1e-3f);
    }
}

TEST_F(CarTest, TheEngineSoundsAtItsClipsVolumeUnlessEffectsAreOff) {
    start_race(muscle);
    EXPECT_TRUE(car().EngineSoundS->is_playing());
    EXPECT_FLOAT_EQ(car().EngineSoundS->volume, 0.9f);

    settings::set_float(stored_keys::engine_volume, 0);
    // The volume is changed during a race and checked after a retry, so the sound source read
    // below belongs to the new race.
    script("tap pause_btn\nwait 1\ntap \"RETRY\"\nwait 2");
    EXPECT_FALSE(car().EngineSoundS->is_playing());
    EXPECT_FALSE(race().get<AudioSource>()->is_enabled());
}

TEST_F(CarTest, TheDevelopersBoxCoversTheWholeVehicle) {
    start_race(jeep);
    Object& aid = create_object("aid", vehicle());
    aid.add<auto_bound_test>();
    play().frame();
    const Rect box = aid.get<BoxCollider>()->bounds();
    for (const Ref<Collider>& part : vehicle().get_all_below<Collider>())
        EXPECT_TRUE(box.contains(part->bounds().center())) << part->object().name;
    // Without an upper limit, a box of any excessive size would pass the check above.
    EXPECT_LT(box.size().x, 6.5f);
}

TEST_F(CarTest, TheSameSeedGivesTheSameRun) {
    options.game.scene = "Level0";
    const auto run = [this] {
        // Quitting first makes both runs begin from a fresh game. The results are compared
        // exactly, down to the angle and the texts on the screen, so the slightest drift fails.
        quit();
        const DriveResult result = drive(play(), DriveStyle::careful, 60);
        return std::tuple{result.distance, result.seconds, result.longest_flight, body().angle(), play().texts()};
    };
    EXPECT_EQ(run(), run());
}

TEST_F(CarTest, TheCarefulDriverEarnsTheFirstStarAtLowFrameRatesToo) {
    options.game.scene = "Level0";
    for (const int fps : {30, 15}) {
        quit();
        // The frame rate is set after quitting and before play() is used again, so that it applies
        // to the game started for this run.
        options.fps = fps;
        EXPECT_EQ(drive(play(), DriveStyle::careful, 60).ending, "win") << fps;
        EXPECT_EQ(GameManager::get_level_stars(0), 1);
    }
}

TEST_F(CarTest, StandingStillTellsASunkenWheelAndACarBeyondTheWall) {
    start_race(jeep);
    DriveResult result = drive(play(), DriveStyle::still, 4);
    EXPECT_EQ(result.ending, "none");
    EXPECT_LT(result.deepest_sink, 0.02f);
    EXPECT_LT(result.largest_shake, 0.005f);
    EXPECT_FALSE(result.left_course);

    Object& wheel = *wheels().front();
    wheel.get<RigidBody>()->set_type(RigidBody::Type::fixed);
    // The lowest point of the tyre is put 0.3 below a road at height 0, which is the depth
    // expected below. Being fixed, the wheel is not pushed out again.
    wheel.set_position({wheel.position().x, wheel.get<CircleCollider>()->radius() - 0.3f});
    result = drive(play(), DriveStyle::still, 0.5);
    EXPECT_NEAR(result.deepest_sink, 0.3f, 0.02f);
    EXPECT_FALSE(result.left_course);

    start_race(jeep);
    lift_car(2);
    // This replaces the x = 0 set by lift_car with a place 6 units behind the start wall, and
    // keeps the height of 2.
    vehicle().set_position({find_of_type<Course>()->start_wall->position().x - 6, 2});
    EXPECT_TRUE(drive(play(), DriveStyle::still, 0.5).left_course);
}

} // namespace
} // namespace game
