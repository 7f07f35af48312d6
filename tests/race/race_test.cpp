/*
 * Puts a race into the state a test needs by moving the car or the finish flags instead of
 * driving. The helpers work on the running `GameManager`, so `race()` must have started the game
 * first. Those that wait do so through `wait_until`, which runs the game frame by frame.
 */
#include "race/race_test.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace game {
namespace {

void move_car(float x, float height, float angle) {
    Object& body = *GameManager::Instance->player;
    // Taken before the loop, as the fixed pivot for parts that move one by one; their offsets from
    // it are turned, so the car keeps its form.
    const Vec2 from = body.position().xy();
    const Vec2 to = cast_ray({x, GameManager::HIGH_OF_SPAWN}, {0, -1}, 1000).point + Vec2{0, height};
    const float turn = angle - body.angle();
    for (const Ref<RigidBody>& part : body.parent()->get_all_below<RigidBody>()) {
        Object& object = part->object();
        object.set_position(to + (object.position().xy() - from).rotated(turn));
        object.set_angle(object.angle() + turn);
        part->set_velocity({});
        part->set_angular_velocity(0);
    }
}

} // namespace

RaceTest::RaceTest() {
    options.game.scene = "Level0";
    options.game.house_ads = false;
}

GameManager& RaceTest::race() {
    play().wait(1);
    return manager();
}

void RaceTest::place_car(float x, float height) {
    move_car(x, height, 0);
}

void RaceTest::crash() {
    move_car(manager().player->position().x, 2.8f, 180);
    wait_until([] { return manager().isDead; });
}

void RaceTest::pass_flags(int stars) {
    GameManager& run = manager();
    // For 2 stars the flags land at -45, -15 and +15 from the car: two behind it, one ahead.
    float x = run.player->position().x + 15 - 30 * static_cast<float>(stars);
    for (const Ref<Object>& flag : {run.finish_point_1_star, run.finish_point_2_star, run.finish_point_3_star}) {
        flag->set_position({x, flag->position().y});
        x += 30;
    }
}

double RaceTest::wait_until(const std::function<bool()>& is_done, double limit) {
    double waited = 0;
    for (; !is_done(); waited += play().frame_seconds()) {
        // Checked after `is_done`, so a condition that already holds returns 0 without running a
        // frame.
        if (waited > limit) throw Error("what the test waited for did not happen");
        play().frame();
    }
    return waited;
}

void RaceTest::open_chest() {
    wait_until([this] { return play().can_reach("open_chest_btn"); });
    script("tap \"OPEN\"\n wait 1\n tap receive_GUI/panel/close_btn\n wait 3");
}

} // namespace game
