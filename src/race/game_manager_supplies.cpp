/*
 * Looks after the tank and the pickups of the race. `drain_fuel()` ticks in the background and
 * starts the empty-tank ending, while `AddFuel()` pours a refill in by small parts that overlap
 * with the drain. `spawn_beat()`, called each frame, compares the last laid canister and coin
 * group with the car and takes the next ones from the pool of this object's children, so few new
 * objects are made on a long run.
 */
#include "race/game_manager.h"

#include "core/helper.h"
#include "core/resources_controller_v1.h"
#include "home/vip_controller.h"
#include "race/coin_item.h"
#include "race/fuel_item.h"
#include "race/gauge.h"
#include "race/play_gui.h"

namespace game {
namespace {

constexpr float low_fuel = 40;
constexpr float refill_surplus = 10;
constexpr float seconds_between_full_effects = 5;
constexpr int least_group_spacing = 40;
constexpr int most_group_spacing = 80;

/// Hands out `amount` of the free pickups among `pool`'s children, making from `source` those that are missing.
template <class Item>
std::vector<Ref<Item>> take_from_pool(Object& pool, const Template& source, int amount) {
    std::vector<Ref<Item>> taken;
    for (const auto& child : pool.child_list()) {
        if (std::ssize(taken) == amount) break;
        const Ref<Item> item = child->get<Item>();
        // A disabled pickup is free. Coins and canisters share the pool, so children of the other
        // kind give null here and are skipped.
        if (item && !item->is_enabled()) taken.push_back(item);
    }
    while (std::ssize(taken) < amount) taken.push_back(instantiate(source, pool).get<Item>());
    for (const Ref<Item>& item : taken) {
        // Counted before the rename, because the name contains the count. `log_data()` also adds
        // up the counts of the coins.
        ++item->count_use;
        item->object().name = item->ToString();
    }
    return taken;
}

} // namespace

Routine GameManager::drain_fuel() {
    // Only a win ends the loop. After a loss it ticks on, and `DeadFuel()` returns at once because
    // the ending has begun.
    while (!Finished) {
        co_await seconds(FuelTime);
        if (!VIP_controller::is_bought()) TotalFuel -= FuelVal;
        // The last tick can overshoot, as 0.2 less 0.35 gives -0.15, and the needle must not go
        // below empty.
        gauge_fuel->set_needle(std::max(TotalFuel, 0.0f) / full_tank);
        if (TotalFuel > 0) continue;
        fuelFinished = true;
        StartFuelFinish();
    }
}

float GameManager::fuel_need() const {
    // A tank at 60 asks for 50, which is 10 more than fits.
    return full_tank - TotalFuel + refill_surplus;
}

void GameManager::AddFuel(float value) {
    run(set_fuel_with_effect(value));
}

Routine GameManager::set_fuel_with_effect(float value) {
    const auto parts = static_cast<float>(step);
    for (int part = 0; part < step; ++part) {
        co_await seconds(time_beat());
        TotalFuel += value / parts;
        if (TotalFuel <= full_tank) continue;
        // Those 50 arrive in 30 parts of about 1.67, so the tank is full after some 24, leaving
        // the drain aside, and the rest is cut off here.
        TotalFuel = full_tank;
        // The parts that follow a full tank would each start the effect again.
        if (now() - last_time_full <= seconds_between_full_effects) continue;
        last_time_full = now();
        play_GUI::Instance->effect_fuel_work(false);
    }
}

void GameManager::show_effect_low_fuel_beat() {
    // The warning repeats while the fuel stays low, but not before the interval since the last one
    // has passed.
    if (is_end_game() || TotalFuel >= low_fuel || now() - time_low_fuel_mark <= time_warning_low_fuel_beat) return;
    time_low_fuel_mark = now();
    play_GUI::Instance->effect_fuel_work(true);
}

void GameManager::init_spawn() {
    coin = resources_controller_v1::load_prefab("racing/spawn/coin");
    fuel = resources_controller_v1::load_prefab("racing/spawn/fuel");
    spawn_beat();
}

void GameManager::spawn_beat() {
    if (is_need_spawn_fuel()) {
        // Starts from 0, so the canisters lie at 400, 800 and so on, the multiples that
        // `clear_of_canisters()` relies on.
        last_pos_X_spawn_fuel += FUEL_DISTANCE_X;
        const Ref<fuel_item> canister = get_unuse_fuel();
        canister->object().set_position({last_pos_X_spawn_fuel, HIGH_OF_SPAWN});
        canister->renew();
    }
    if (is_need_spawn_coin()) {
        last_pos_X_spawn_coin = clear_of_canisters(last_pos_X_spawn_coin + get_random_COIN_DISTANCE_X());
        coin_item::random_setup({last_pos_X_spawn_coin, HIGH_OF_SPAWN}, *this);
    }
}

bool GameManager::is_need_spawn(float last_x) const {
    return player && last_x - car_x() < SPAWN_DISTANCE_VS_CAR && last_x < finish_point_3_star->position().x;
}

float GameManager::get_random_COIN_DISTANCE_X() {
    return static_cast<float>(helper::random_not_duplicate(least_group_spacing, most_group_spacing));
}

float GameManager::clear_of_canisters(float x) {
    // The nearest canister place. A group meant for 385 is 15 short of 400 and moves to 405; one
    // for 370 is 30 short and stays.
    const float slot = FUEL_DISTANCE_X * std::nearbyint(x / FUEL_DISTANCE_X);
    const bool touches = x - slot > -COIN_DISTANCE_X_MINIMUM && x - slot < FUEL_DISTANCE_FOR_NOT_DUPLICATE_VS_COIN;
    return touches ? slot + FUEL_DISTANCE_FOR_NOT_DUPLICATE_VS_COIN : x;
}

Ref<fuel_item> GameManager::get_unuse_fuel() {
    return take_from_pool<fuel_item>(object(), fuel, 1).front();
}

std::vector<Ref<coin_item>> GameManager::get_list_unuse_coin(int amount) {
    return take_from_pool<coin_item>(object(), coin, amount);
}

} // namespace game
