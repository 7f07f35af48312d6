/*
 * Lowers a spawned canister to the ground, makes it collectable and, on collection, plays the
 * refuel sound and sends the needed fuel towards the HUD's fuel icon.
 */
#include "race/fuel_item.h"

#include "core/effect_earning.h"
#include "core/sound_manager.h"
#include "race/game_manager.h"
#include "race/play_gui.h"

namespace game {
namespace {

constexpr float refuel_volume = 2;

} // namespace

REGISTER_COMPONENT(fuel_item);

void fuel_item::describe(Schema<fuel_item>& schema) {
    schema.field("DISTANCE_Y_VS_GROUND", &fuel_item::DISTANCE_Y_VS_GROUND);
}

std::string fuel_item::ToString() const {
    return fmt::format("[fuel_item: {}]", count_use);
}

void fuel_item::update() {
    if (is_init_spawn) return;
    drop_to_ground(DISTANCE_Y_VS_GROUND);
    set_collectable(true);
}

void fuel_item::collect() {
    SoundManager::Instance->play_scale(SoundManager::Instance->refuel, refuel_volume);
    // The amount is fixed at collection; the surplus in `fuel_need()` covers what drains during
    // the flight.
    effect_earning::spawn_sprite(effect_earning::TYPE::FUEL, object(), play_GUI::Instance->fuel_icon,
                                 GameManager::Instance->fuel_need(), 0);
}

} // namespace game
