/*
 * On start it hides the stars that the run does not aim for, then a routine holds the banner for a
 * second and fades it out.
 */
#include "race/goals_obj.h"

#include "core/effect_fade_v1.h"
#include "race/game_manager.h"

namespace game {
namespace {

constexpr float seconds_before_fade = 1;

} // namespace

REGISTER_COMPONENT(goals_obj);

void goals_obj::describe(Schema<goals_obj>& schema) {
    schema.field("stars_container", &goals_obj::stars_container);
    schema.field("stars", &goals_obj::stars);
}

void goals_obj::start() {
    // stars must be set before start runs. The leading children are hidden: with most_stars at 3
    // and stars at 2, child 0 goes and two remain.
    for (int star = 0; star < GameManager::most_stars - stars; ++star) stars_container->child(star).set_active(false);
    run(fade_away());
}

Routine goals_obj::fade_away() {
    const Ref<effect_fade_v1> fade = effect_fade_v1::init(object());
    co_await seconds(seconds_before_fade);
    fade->hide_fade_out_and_destroy();
}

} // namespace game
