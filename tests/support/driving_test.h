#pragma once

#include "core/stored_keys.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "race/car_controller.h"
#include "race/course_tags.h"
#include "race/game_manager.h"
#include "race/upgrade_loader.h"
#include "support/game_test.h"

namespace game {

/// A real race, on a proving ground in place of the first map's road and with its flags out of reach.
class DrivingTest : public GameTest {
protected:
    using Profile = std::function<float(float x)>;

    static float level_road(float /*x*/) { return 0; }

    /// Launches the game anew, and waits until the car has come to rest on its springs.
    void start_race(int vehicle, int upgrades = 0, const Profile& height = level_road) {
        quit();
        options.game.scene = "Level0";
        play();
        settings::set_int(stored_keys::selected_car, vehicle);
        using namespace stored_keys;
        for (const char* kind : {engine_prefix, speed_prefix, suspension_prefix, fuel_prefix})
            settings::set_int(indexed(kind, vehicle), upgrades);
        play().start();
        lay_road(height);
        play().wait(2);
    }

    static void lay_road(const Profile& height) {
        constexpr float length = 1500;
        for (const Ref<Collider>& collider : find_all_of_type<Collider>())
            if (!collider->object().root().get<UpgradeLoader>() && !collider->is_trigger())
                collider->set_enabled(false);
        std::vector<Vec2> points;
        for (float x = -100; x < length; x += 0.5f) points.push_back({x, height(x)});
        Object& road = create_object("road");
        road.tag = ground_tag;
        road.add<EdgeCollider>().set_points(points);
        for (const Ref<Object>& flag :
             {race().finish_point_1_star, race().finish_point_2_star, race().finish_point_3_star})
            flag->set_position({length, 0});
    }

    static GameManager& race() { return *GameManager::Instance; }
    static CarController& car() { return *CarController::Instance; }
    static Object& body() { return car().object(); }
    static RigidBody& chassis() { return *car().get<RigidBody>(); }
    static Object& vehicle() { return *body().parent(); }
    static std::vector<Object*> wheels() { return vehicle().find("Wheels")->children(); }
    /// From -180 to 180, nose up positive.
    static float tilt() { return std::remainder(body().angle(), 360.0f); }

    /// Runs frames for that long, and calls `watch` after each.
    void watch_for(double seconds, const std::function<void()>& watch) {
        for (long left = std::lround(seconds / play().frame_seconds()); left > 0; --left) {
            play().frame();
            watch();
        }
    }
};

} // namespace game
