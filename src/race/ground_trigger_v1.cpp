#include "race/ground_trigger_v1.h"

#include "core/game_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/text.h"
#include "race/course_tags.h"
#include "race/game_manager.h"
#include "race/trigger_box.h"

namespace game {

REGISTER_COMPONENT(ground_trigger_v1);

void ground_trigger_v1::describe(Schema<ground_trigger_v1>& schema) {
    schema.field("time_wait_wheeljoin2D_work", &ground_trigger_v1::time_wait_wheeljoin2D_work);
    // So that the wreck, which is a copy, does not hang in the air as a new car does.
    schema.field("is_unfrenzy", &ground_trigger_v1::is_unfrenzy);
}

float ground_trigger_v1::amount_time_fly() {
    return is_begin_fly ? now() - time_fly : 0;
}

bool ground_trigger_v1::is_fly() {
    return is_fly_sign && amount_time_fly() > SMALL_TIME_NOT_CALCULATE;
}

void ground_trigger_v1::start() {
    time = now();
    if (!is_unfrenzy) get<RigidBody>()->set_type(RigidBody::Type::fixed);
    manager = find_of_type<GameManager>();
    is_fly_sign = false;
    is_begin_fly = false;
}

void ground_trigger_v1::update() {
    if (!is_unfrenzy) settle();
    check_flight();
    test_str = is_fly_sign ? "FLY " + fixed_text(amount_time_fly(), 1) : "FLY 0";
    // An exit only says that one collider is gone. Switching the box makes whatever it still touches report again.
    if (const Ref<BoxCollider> box = get<BoxCollider>()) box->set_enabled(!box->is_enabled());
}

// The wheels sink to the ends of their springs meanwhile, so the box reaches the ground whenever a wheel does.
void ground_trigger_v1::settle() {
    if (now() - time < time_wait_wheeljoin2D_work) {
        const Rect bounds = collider_bounds(*object().parent());
        fit_trigger_box(object().get_or_add<BoxCollider>(), bounds);
    } else {
        get<RigidBody>()->set_type(RigidBody::Type::dynamic);
        is_unfrenzy = true;
    }
}

void ground_trigger_v1::on_trigger_enter(Collider& other) {
    if (is_road(other.object().tag)) is_fly_sign = false;
}

void ground_trigger_v1::on_trigger_exit(Collider& other) {
    if (is_road(other.object().tag)) is_fly_sign = true;
}

void ground_trigger_v1::check_flight() {
    if (!is_fly_sign || (manager && manager->is_end_game())) {
        is_begin_fly = false;
        return;
    }
    if (!std::exchange(is_begin_fly, true)) time_fly = now();
    if (amount_time_fly() <= MIN_TIME_SHOW_EFFECT) return;

    game_controller& rewards = *game_controller::Instance;
    if (rewards.is_wing_work_level_2()) return;
    if (amount_time_fly() > MIN_TIME_SHOW_EFFECT_SPECIAL) {
        rewards.effect_wing_work(true);
        log::debug(fmt::format("show effect fire {}", count_effect_special++));
    } else if (!rewards.is_wing_work_level_1()) {
        rewards.effect_wing_work(false);
    }
}

} // namespace game
