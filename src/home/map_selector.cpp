/*
 * Keeps the index of the last chosen map in the settings and slides the row of maps to bring a
 * given one to the centre. Storing and sliding are independent: neither does the other's work.
 */
#include "home/map_selector.h"

#include "core/helper.h"
#include "core/sound_manager.h"

namespace game {
namespace {

constexpr const char* last_show_index_key = "last_show_index_map";
constexpr float slot_width = 600;

} // namespace

REGISTER_COMPONENT(map_selector);

int map_selector::last_show_index() {
    return settings::get_int(last_show_index_key);
}

void map_selector::set_last_show_index(int index) {
    settings::set_int(last_show_index_key, index);
}

void map_selector::show_item_work(int index) {
    Object& root = level_root();
    // One child of the root is not counted as a map.
    const int map_count = root.child_count() - 1;
    // Needs at least one map, since the upper bound of std::clamp must not fall below 0.
    const int map = std::clamp(index, 0, map_count - 1);
    // With five maps, map 0 puts the row at 1200, map 2 at 0 and map 4 at -1200.
    const float x = slot_width * (static_cast<float>(map_count - 1) / 2 - static_cast<float>(map));
    root.set_local_position(helper::set_vector3_x(root.local_position(), x));
    if (SoundManager::Instance) SoundManager::Instance->swipe_sound();
}

void map_selector::on_drag_end(const Pointer& pointer) {
    drag_selector::on_drag_end(pointer);
    log_drag("map", is_short_darg());
}

} // namespace game
