#pragma once

#include "core/game.h"

#include <array>

namespace game {

class coin_item;
class fuel_item;
class gauge;

/// Runs one race: builds the HUD, places the car, drains the tank, lays pickups ahead and ends the run. The first
/// ending to begin (the flag, a crash or an empty tank) is the only one. Its children are the pools of pickups.
class GameManager final : public Component {
public:
    static constexpr int most_stars = 3;
    static constexpr float full_tank = 100;
    /// Canisters sit on the multiples of this.
    static constexpr float FUEL_DISTANCE_X = 400;
    /// A group of coins that would start less than this before a canister is moved behind it, by the next constant.
    static constexpr float COIN_DISTANCE_X_MINIMUM = 21.2f;
    static constexpr float FUEL_DISTANCE_FOR_NOT_DUPLICATE_VS_COIN = 5;
    /// A new pickup is laid when the last one is less than this ahead of the car.
    static constexpr float SPAWN_DISTANCE_VS_CAR = 50;
    /// Pickups drop to the ground from this height, so a course must lie below it.
    static constexpr float HIGH_OF_SPAWN = 60;

    static inline Ref<GameManager> Instance;
    /// The run is over and the camera is ours: it must not follow the car.
    static inline bool IsMoveCarCenter = false;

    /// The object tagged "Car", once `Started`.
    Ref<Object> player;
    bool Started = false;
    /// The run has been won.
    bool Finished = false;
    /// The crash sensor is touching the ground.
    bool isDead = false;
    bool fuelFinished = false;
    /// A losing ending has begun.
    bool is_dead_finish_work = false;
    /// In increasing order of x, each with a `FinishFlag`.
    Ref<Object> finish_point_1_star;
    Ref<Object> finish_point_2_star;
    Ref<Object> finish_point_3_star;

    /// The last tick may take it below 0.
    float TotalFuel = full_tank;
    /// Seconds between two ticks, each of which drains `FuelVal`.
    float FuelTime = 0.6f;
    float FuelVal = 0.35f;
    /// One refill arrives in `step` parts over `time_duration` seconds.
    float time_duration = 0.2f;
    int step = 30;
    float time_warning_low_fuel_beat = 5;

    static void describe(Schema<GameManager>& schema);

    /// The map being raced. A stored map that does not exist reads as the first.
    static int selected_level();
    static void set_selected_level(int level);
    /// Races finished, won or lost.
    static int count_play_finish();
    static void set_count_play_finish(int count);
    static bool is_fist_time_win();
    static void set_is_fist_time_win(bool has_won);
    static int get_level_stars(int level);
    static void set_level_stars(int level, int stars);

    bool is_end_game() const { return is_dead_finish_work || Finished; }
    /// The x of the first flag whose star is not earned yet, or of the last flag. The run is won as the car reaches it.
    float target_distance() const;
    /// The number of flags behind the car.
    int stars_by_distance() const;

    /// The crash ending, to be run on this component with `isDead` set. The ad hand-off then calls `Dead_work`.
    Routine Dead();
    void StartDead();
    void Dead_work();
    /// The ending of an empty tank, to be run with `fuelFinished` set.
    Routine DeadFuel();
    void StartFuelFinish();
    /// Takes the race's screens off the overlay, which outlives the scene.
    static void clear_play_game();

    void AddFuel(float value);
    /// More than fits, so that the tank ends full although it drains while the fuel flies to it.
    float fuel_need() const;
    /// The pause between two parts of a refill.
    float time_beat() const { return time_duration / static_cast<float>(step); }
    /// The last canister, or group of coins, is less than the look-ahead in front of the car and short of the last
    /// flag.
    bool is_need_spawn_fuel() const { return is_need_spawn(last_pos_X_spawn_fuel); }
    bool is_need_spawn_coin() const { return is_need_spawn(last_pos_X_spawn_coin); }
    /// These hand out collected pickups again, and make new ones only for the shortfall.
    Ref<fuel_item> get_unuse_fuel();
    std::vector<Ref<coin_item>> get_list_unuse_coin(int amount);
    static float get_random_COIN_DISTANCE_X();
    /// Where a group of coins meant for `x` starts, so that it does not touch a canister.
    static float clear_of_canisters(float x);

private:
    void awake() override;
    void start() override;
    void update() override;
    void on_disable() override;

    void init_play();
    Routine begin_race();
    static void init_start_point();
    void init_finish_flag();
    /// Stands the flags' pictures so far behind their finish points that the car stops clear of them.
    void stand_flags_clear_of_car() const;
    Routine set_goal();
    int goal_stars() const;
    std::array<Ref<Object>, most_stars> flags() const;
    float car_x() const;
    void show_distance(float x);
    /// Counts the distance a last time, where the run ended, and keeps it from then on.
    void settle_distance();
    void speed_calculate_beat();
    void check_finish_beat();

    void GameOver();
    void dead_work(const std::string& reason_failed);
    /// Takes the warnings and cheers off the HUD, which would show through the result.
    static void quiet_the_hud();
    /// Holds the car where it is, with its engine cut.
    static void stop_car();
    /// Leaves the car to gravity, its wheels held and its engine silent.
    static void cut_engine();
    static void crash_car_effect();
    static Routine moveCenterCameraForScreenshot(bool isWin);
    void log_data() const;

    Routine drain_fuel();
    Routine set_fuel_with_effect(float value);
    void show_effect_low_fuel_beat();
    void init_spawn();
    void spawn_beat();
    bool is_need_spawn(float last_x) const;

    static inline float last_time_full = 0;

    /// The map's stars when the race began.
    int stars_earned = 0;
    Ref<Object> goal_effect;
    Ref<Text> DistanceTXT;
    Ref<gauge> gauge_fuel;
    Ref<gauge> gauge_speed;
    float time_start = 0;
    float metre_per_second = 0;
    float time_low_fuel_mark = 0;
    bool is_distance_settled = false;
    Template coin;
    Template fuel;
    float last_pos_X_spawn_coin = 0;
    float last_pos_X_spawn_fuel = 0;
};

} // namespace game
