#include "race/game_play_controller.h"

#include "core/stored_keys.h"
#include "race/game_manager.h"

namespace game {

float game_play_controller::percent_complete() {
    return distance > 0 && map_distance > 0 ? static_cast<float>(distance) / map_distance : 0;
}

void game_play_controller::reset_data(float course_length) {
    map_distance = course_length;
    distance = 0;
    is_new_record = false;
}

void game_play_controller::save_best_distance() {
    const std::string key = stored_keys::best_distance(GameManager::selected_level());
    // Stored at the crash and again at its ending, a record stays one.
    if (settings::get_int(key) >= distance) return;
    settings::set_int(key, distance);
    is_new_record = true;
}

} // namespace game
