/*
 * Each late update looks up the next flag ahead of the player, writes its star number and
 * distance, and then decides whether the label shows.
 */
#include "race/goal_remaining_obj.h"

#include "engine/platform/text.h"
#include "engine/ui/text.h"
#include "race/game_manager.h"

namespace game {
namespace {

/// Within this distance the flag itself is in sight.
constexpr float near_flag = 20;

} // namespace

REGISTER_COMPONENT(goal_remaining_obj);

void goal_remaining_obj::describe(Schema<goal_remaining_obj>& schema) {
    schema.field("distance_txt", &goal_remaining_obj::distance_txt);
    schema.field("stars_count_txt", &goal_remaining_obj::stars_count_txt);
}

void goal_remaining_obj::awake() {
    Instance = this;
}

void goal_remaining_obj::late_update() {
    // Only the first flag is tested, so the player and the other two flags must be set along with
    // it.
    if (!finish_point_1_star) return;
    const float x = player->position().x;
    const std::array flags{finish_point_1_star->position().x, finish_point_2_star->position().x,
                           finish_point_3_star->position().x};
    // The flags must stand in rising x. With flags at 100, 200 and 300 and x at 150, this finds
    // 200, so the label reads star 2 and 50m. Leaving the last flag out of the search keeps the
    // result valid beyond it: the third star stays.
    const auto next = std::upper_bound(flags.begin(), flags.end() - 1, x);
    stars_count_txt->text = std::to_string(next - flags.begin() + 1);
    distance_txt->text = shown_fixed(*next - x, 0) + "m";

    const bool is_near_flag = std::ranges::any_of(flags, [x](float flag) { return std::abs(flag - x) < near_flag; });
    // A scale of 0 hides the label while this update goes on running, so it can bring the label
    // back.
    object().set_local_scale(is_near_flag || GameManager::Instance->is_end_game() ? 0 : 1);
}

} // namespace game
