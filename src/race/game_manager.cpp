/*
 * Sets a race up, drives it frame by frame and clears its screens away. `awake()` binds the HUD
 * and resets the run's data; `start()` launches `begin_race()`, which waits for the car and then
 * sets `Started`, before which `update()` does nothing. From then on each frame shows the
 * distance, tests for the finish, warns of low fuel, moves the speed needle and lays pickups.
 * Reaching the target flag sets `Finished` and calls `GameOver()`, and the shared `is_end_game()`
 * test keeps a second ending from starting.
 */
#include "race/game_manager.h"

#include "core/game_controller.h"
#include "core/helper.h"
#include "core/loading_gui_v1.h"
#include "core/resources_controller_v1.h"
#include "core/share_gui.h"
#include "core/sound_manager.h"
#include "core/stored_keys.h"
#include "engine/audio/audio_source.h"
#include "engine/content/scenes.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/text.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/shop_gui.h"
#include "race/car_controller.h"
#include "race/dev_screen_log.h"
#include "race/finish_flag.h"
#include "race/game_over_gui.h"
#include "race/game_play_controller.h"
#include "race/gauge.h"
#include "race/goal_remaining_obj.h"
#include "race/goals_obj.h"
#include "race/pause_gui.h"
#include "race/play_gui.h"
#include "race/start_point.h"

namespace game {
namespace {

constexpr const char* finished_races_key = "count_play_finish PLAY";
constexpr const char* first_win_key = "is_fist_time_win WIN";
constexpr const char* stars_prefix = "level_stars";

constexpr int race_frame_rate = 60;
constexpr float goal_reminder_delay = 10;

} // namespace

REGISTER_COMPONENT(GameManager);

void GameManager::describe(Schema<GameManager>& schema) {
    schema.field("finish_point_1_star", &GameManager::finish_point_1_star);
    schema.field("finish_point_2_star", &GameManager::finish_point_2_star);
    schema.field("finish_point_3_star", &GameManager::finish_point_3_star);
    schema.field("TotalFuel", &GameManager::TotalFuel);
    schema.field("FuelTime", &GameManager::FuelTime);
    schema.field("FuelVal", &GameManager::FuelVal);
}

int GameManager::selected_level() {
    const int level = settings::get_int(stored_keys::selected_level);
    // The stored number is tested against the existing scenes on each read, so a map that is gone
    // falls back to 0 without the setting being rewritten.
    return scene_exists(stored_keys::indexed(stored_keys::level_prefix, level)) ? level : 0;
}

void GameManager::set_selected_level(int level) {
    settings::set_int(stored_keys::selected_level, level);
}

int GameManager::count_play_finish() {
    return settings::get_int(finished_races_key);
}

void GameManager::set_count_play_finish(int count) {
    settings::set_int(finished_races_key, count);
}

bool GameManager::is_fist_time_win() {
    return settings::get_flag(first_win_key);
}

void GameManager::set_is_fist_time_win(bool has_won) {
    settings::set_flag(first_win_key, has_won);
}

int GameManager::get_level_stars(int level) {
    // Clamped because the stars feed an index: a stored -1 would make `goal_stars()` 0, and
    // `target_distance()` would then read the flag at -1.
    return std::clamp(settings::get_int(stored_keys::indexed(stars_prefix, level)), 0, most_stars);
}

void GameManager::set_level_stars(int level, int stars) {
    settings::set_int(stored_keys::indexed(stars_prefix, level), stars);
}

void GameManager::awake() {
    Instance = this;
    // Read once, before the race. `GameOver()` stores new stars while this copy stays, so the goal
    // does not move to the next flag during the ending.
    stars_earned = get_level_stars(selected_level());
    init_play();
}

void GameManager::init_play() {
    const Ref<play_GUI> hud = play_GUI::load();
    DistanceTXT = hud->distance_txt;
    gauge_speed = hud->gauge_speed;
    gauge_fuel = hud->gauge_fuel;
    game_play_controller::reset_data(finish_point_3_star->position().x);
    if (loading_GUI_v1::Instance) loading_GUI_v1::Instance->close();
    dev_screen_log::load();
    // A result screen can be left from the race before, since the overlay that carries it outlives
    // the scene.
    if (game_over_GUI::Instance) destroy(game_over_GUI::Instance->object());
    hud->init();
}

void GameManager::start() {
    run(begin_race());
}

Routine GameManager::begin_race() {
    log::debug("Start=======StartStart===");
    IsMoveCarCenter = false;
    init_start_point();
    init_finish_flag();
    time_start = now();
    game_controller::Instance->hide_ads_banner();
    Clock::get().target_frame_rate = race_frame_rate;
    SoundManager::Instance->mainMusic->stop();
    SoundManager::Instance->play_level_music();

    // The start point makes the car later in this frame.
    co_await end_of_frame();
    player = find_with_tag("Car");
    if (!player) throw Error("the race has no object tagged \"Car\"");
    // Needs `player`, from which the reach of the car is measured.
    stand_flags_clear_of_car();
    // Lets `update()` through, which uses `player` unchecked. This routine does not wait again
    // below, so the pickup templates are loaded before the next frame asks for a pickup.
    Started = true;
    play_GUI::Instance->apply_held_pedals();
    run(set_goal());
    init_spawn();
    run(drain_fuel());
}

void GameManager::init_start_point() {
    resources_controller_v1::load_prefab_CLONE(StartPoint::template_path, helper::GUI()->parent(), true);
}

void GameManager::init_finish_flag() {
    // Hides the flags whose stars are already earned. With one star the goal is 2, so only the
    // first flag goes; with three the goal stays 3, and the last flag remains to be reached.
    for (int flag = 0; flag < goal_stars() - 1; ++flag) flags()[flag]->set_active(false);
}

// The car stops dead where it wins, which must not be with a pole run through it.
void GameManager::stand_flags_clear_of_car() const {
    // Measured from the car's parent, so that the wheels and whatever else hangs beside the body
    // count towards the reach.
    const float reach = drawn_reach(*player->parent(), player->position().xy());
    for (const Ref<Object>& flag : flags()) flag->get<FinishFlag>()->stand_clear_of(reach);
}

Routine GameManager::set_goal() {
    const Ref<Object> overlay = share_GUI::Instance->object();
    goal_effect = resources_controller_v1::load_prefab_CLONE("effect/goals_effect", overlay, true);
    goal_effect->get<goals_obj>()->stars = goal_stars();

    // The goal is announced at once, and the reminder of what remains follows after this pause. It
    // gets the car and the flags by hand because it is made at run time.
    co_await seconds(goal_reminder_delay);
    const Ref<Object> placed =
        resources_controller_v1::load_prefab_CLONE("effect/goals_remaining_effect", overlay, false);
    goal_remaining_obj& reminder = *placed->get<goal_remaining_obj>();
    reminder.player = player;
    reminder.finish_point_1_star = finish_point_1_star;
    reminder.finish_point_2_star = finish_point_2_star;
    reminder.finish_point_3_star = finish_point_3_star;
}

void GameManager::update() {
    if (!Started) return;
    show_distance(car_x());
    check_finish_beat();
    show_effect_low_fuel_beat();
    speed_calculate_beat();
    spawn_beat();
}

// The figure on the HUD is the one that the result shows and the record keeps, so both come from here, and neither
// changes once the run's distance is settled.
void GameManager::show_distance(float x) {
    // `settle_distance()` closes this for good; `update()` goes on calling it after the run has
    // ended.
    if (is_distance_settled) return;
    // A car at rest on the start line is a hair either side of it, and one that backs away from the start has not
    // driven a distance below nothing either. A metre counts once it has been driven.
    const int metres = static_cast<int>(std::floor(std::max(x, 0.0f)));
    game_play_controller::distance = metres;
    DistanceTXT->text = fmt::format("{}m", metres);
    if (helper::is_editor()) DistanceTXT->text += fmt::format("\n{}m/s", shown_fixed(metre_per_second, 1));
}

void GameManager::settle_distance() {
    // A car that is stopped now stands where the last physics step left it, a little ahead of where it is drawn.
    const Ref<RigidBody> chassis = player->get<RigidBody>();
    // Shown before the flag is set, as `show_distance()` ignores calls after it. Without a rigid
    // body the drawn position has to do.
    show_distance(chassis ? chassis->stepped_position().x : car_x());
    is_distance_settled = true;
}

void GameManager::check_finish_beat() {
    // A car that has crashed or run dry may still roll over the flag, which must not turn the loss
    // into a win.
    if (is_end_game()) return;
    if (car_x() < target_distance()) return;
    // Set before `GameOver()`, so that `is_end_game()` already holds while the ending runs and
    // `Dead()` and `DeadFuel()` return at once.
    Finished = true;
    GameOver();
}

void GameManager::speed_calculate_beat() {
    // The average since the start, not the speed of the moment: 300 m after 20 s reads 15. The
    // test avoids a division by zero while no time has passed.
    if (now() > time_start) metre_per_second = car_x() / (now() - time_start);
    if (const Ref<CarController> car = CarController::Instance) gauge_speed->set_needle(car->RPM_percent());
}

int GameManager::goal_stars() const {
    // The star after those earned: none gives 1, two give 3, and three stay at 3.
    return std::min(stars_earned + 1, most_stars);
}

std::array<Ref<Object>, GameManager::most_stars> GameManager::flags() const {
    // The order matters: index 0 is the flag of the first star, and callers index with the star
    // less one.
    return {finish_point_1_star, finish_point_2_star, finish_point_3_star};
}

float GameManager::car_x() const {
    return player->position().x;
}

float GameManager::target_distance() const {
    return flags()[goal_stars() - 1]->position().x;
}

int GameManager::stars_by_distance() const {
    const auto is_passed = [x = car_x()](Ref<Object> flag) { return x >= flag->position().x; };
    // Flags hidden by `init_finish_flag()` count too. A car that wins at the second flag with one
    // star already earned gets 2, not 1, so a replay does not lower the stored stars.
    return static_cast<int>(std::ranges::count_if(flags(), is_passed));
}

void GameManager::on_disable() {
    // The effect was placed on the overlay, not in the scene, so it would stay on screen in the
    // next one.
    destroy(goal_effect);
    clear_play_game();
}

void GameManager::clear_play_game() {
    // Each screen is tested first, because this is static and may run when some of them were never
    // opened or are already gone.
    if (play_GUI::Instance) play_GUI::Instance->object().set_active(false);
    if (pause_GUI::Instance) pause_GUI::Instance->close();
    if (dev_screen_log::Instance) dev_screen_log::Instance->object().set_active(false);
    if (game_over_GUI::Instance) destroy(game_over_GUI::Instance->object());
    if (share_GUI::Instance) destroy(share_GUI::Instance->get<shop_GUI>());
    if (goal_remaining_obj::Instance) goal_remaining_obj::Instance->object().set_active(false);
}

} // namespace game
