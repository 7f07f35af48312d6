/*
 * Keeps the running race's progress in static fields and measures it against the best distance
 * stored for the selected map. reset_data starts a race from zero, and save_best_distance closes
 * it by raising the stored best and setting is_new_record.
 */
#include "race/game_play_controller.h"

#include "core/stored_keys.h"
#include "race/game_manager.h"

#include <algorithm>

namespace game {

float game_play_controller::percent_complete() {
    // At 250 on a course of 1000 this gives 0.25. Both values must be above 0, which rules out a
    // division by zero before reset_data has set a length. A car beyond the last flag gives more
    // than 1.
    return distance > 0 && map_distance > 0 ? static_cast<float>(distance) / map_distance : 0;
}

void game_play_controller::reset_data(float course_length) {
    map_distance = course_length;
    distance = 0;
    is_new_record = false;
}

int game_play_controller::best_distance(int map) {
    return std::max(settings::get_int(stored_keys::best_distance(map)), 0);
}

void game_play_controller::save_best_distance() {
    const int map = GameManager::selected_level();
    // Stored at the crash and again at its ending, a record stays one.
    if (best_distance(map) >= distance) return;
    settings::set_int(stored_keys::best_distance(map), distance);
    is_new_record = true;
}

} // namespace game
