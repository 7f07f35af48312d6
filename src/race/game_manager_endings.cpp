#include "race/game_manager.h"

#include "core/ad_manager.h"
#include "core/effect_fade_v1.h"
#include "core/game_controller.h"
#include "core/helper.h"
#include "core/money_controller.h"
#include "core/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/text.h"
#include "engine/render/camera.h"
#include "race/car_controller.h"
#include "race/coin_item.h"
#include "race/game_play_controller.h"
#include "race/play_gui.h"

namespace game {
namespace {

/// From a crash or the last drop of fuel to what follows it.
constexpr float losing_delay = 0.5f;
constexpr float centring_delay_after_win = 3;
constexpr float centring_delay_after_crash = 1.5f;
/// A car that runs dry in the air comes down and to rest before it stops for good: it has rested once it has stayed
/// this slow for a moment, and it is stopped where it is when it has not within the limit.
constexpr float resting_speed = 0.5f;
constexpr float resting_seconds = 0.25f;
constexpr float coming_to_rest_limit = 8;
/// How far below a wheel the road may lie for the wheel to be on it.
constexpr float touching_distance = 0.15f;

bool has_a_wheel_on_the_road(const Object& vehicle) {
    for (const Ref<CircleCollider>& wheel : vehicle.find("Wheels")->get_all_below<CircleCollider>()) {
        const float radius = wheel->radius() * std::abs(wheel->object().local_scale().x);
        const RayHit hit = cast_ray(wheel->object().position().xy(), {0, -1}, radius + touching_distance);
        if (hit.collider) return true;
    }
    return false;
}

} // namespace

void GameManager::GameOver() {
    settle_distance();
    quiet_the_hud();
    game_play_controller::save_best_distance();
    stop_car();
    game_controller::Instance->game_over_success(car_x(), stars_by_distance());
    set_level_stars(selected_level(), stars_by_distance());
    set_is_fist_time_win(true);
    set_count_play_finish(count_play_finish() + 1);
    log_data();
    run(moveCenterCameraForScreenshot(true));
}

Routine GameManager::Dead() {
    log::debug("DEAD");
    if (!isDead || is_end_game()) co_return;
    is_dead_finish_work = true;
    settle_distance();
    quiet_the_hud();
    // The distance counts from the crash, for a player who leaves before its ending.
    game_play_controller::save_best_distance();
    SoundManager::Instance->play_crash_music();

    co_await seconds(losing_delay);
    AdManager::user->OnGameOverToPlayAd();
    crash_car_effect();

    co_await seconds(2 * effect_fade_v1::time_duration);
    run(moveCenterCameraForScreenshot(false));
}

void GameManager::StartDead() {
    run(Dead());
}

void GameManager::Dead_work() {
    dead_work("driver down");
}

Routine GameManager::DeadFuel() {
    if (!fuelFinished || is_end_game()) co_return;
    const bool is_in_air = !has_a_wheel_on_the_road(*find_of_type<CarController>()->object().parent());
    is_dead_finish_work = true;
    quiet_the_hud();
    // On the road the car stops at once; one held where it ran dry in the air would hang there behind the result, so
    // it comes down first, and the metres that it rolls on count.
    if (is_in_air) {
        cut_engine();
        const Ref<RigidBody> chassis = find_of_type<CarController>()->get<RigidBody>();
        const float limit = now() + coming_to_rest_limit;
        for (float rested = 0; rested < resting_seconds && now() < limit; co_await next_frame())
            rested = chassis->velocity().length() < resting_speed ? rested + delta_time() : 0;
    }
    settle_distance();
    stop_car();

    co_await seconds(losing_delay);
    dead_work("out of fuel");
}

void GameManager::StartFuelFinish() {
    run(DeadFuel());
}

void GameManager::dead_work(const std::string& reason_failed) {
    game_play_controller::save_best_distance();
    game_controller::Instance->game_over_failed(reason_failed, car_x(), stars_by_distance());
    set_count_play_finish(count_play_finish() + 1);
    log_data();
}

void GameManager::quiet_the_hud() {
    if (play_GUI::Instance) play_GUI::Instance->clear_all_effect();
}

void GameManager::stop_car() {
    cut_engine();
    find_of_type<CarController>()->get<RigidBody>()->set_type(RigidBody::Type::fixed);
}

void GameManager::cut_engine() {
    CarController& car = *find_of_type<CarController>();
    car.set_enabled(false);
    car.get<AudioSource>()->set_enabled(false);
}

void GameManager::crash_car_effect() {
    // A copy takes the body without the wheels and the original keeps only the wheels, so the two fall apart.
    Object& vehicle = *find_of_type<CarController>()->object().parent();
    Object& wheels = *vehicle.find("Wheels");
    wheels.set_active(false);
    clone(vehicle);
    wheels.set_active(true);
    vehicle.find("Body")->set_active(false);
}

Routine GameManager::moveCenterCameraForScreenshot(bool isWin) {
    IsMoveCarCenter = true;
    const Ref<Object> body = find_of_type<CarController>()->object();

    co_await seconds(isWin ? centring_delay_after_win : centring_delay_after_crash);
    Object& camera = Camera::main()->object();
    Vec3 place = camera.position();
    place.x = body->position().x;
    camera.set_position(place);
}

void GameManager::log_data() const {
    if (!helper::is_editor()) return;
    int count = 0;
    for (const Ref<coin_item>& item : object().get_all_below<coin_item>()) count += item->count_use;
    const float usd = static_cast<float>(count) * coin_item::amount_usd;
    log::debug(fmt::format("MAP USD COLLECT: ${}, {}/{} coins, {}%, ${} per coins", general_text(usd), count,
                           money_controller::AMOUNT_COINS_PER_MAP(),
                           fixed_text(usd / money_controller::LEVEL_COLLECT_USD * 100, 2),
                           general_text(coin_item::amount_usd)));
}

} // namespace game
