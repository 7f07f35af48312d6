/*
 * Passes road contact at its trigger on to the GameManager, and does nothing in a scene without
 * one.
 */
#include "race/dead_trigger.h"

#include "engine/physics/collider.h"
#include "race/course_tags.h"
#include "race/game_manager.h"

namespace game {

REGISTER_COMPONENT(DeadTrigger);

void DeadTrigger::describe(Schema<DeadTrigger>& schema) {
    schema.field("on_crash", &DeadTrigger::on_crash);
}

void DeadTrigger::start() {
    manager = find_of_type<GameManager>();
}

void DeadTrigger::on_trigger_enter(Collider& other) {
    if (!manager || !is_road(other.object().tag)) return;
    // Has to come before isDead is set, so that touching a second piece of road does not send the
    // signal again.
    if (!manager->isDead && !manager->is_end_game()) on_crash.emit(*this);
    manager->isDead = true;
    manager->StartDead();
    enter = true;
}

void DeadTrigger::on_trigger_exit(Collider& other) {
    if (!manager || other.object().tag != ground_tag) return;
    manager->isDead = false;
    enter = false;
}

} // namespace game
