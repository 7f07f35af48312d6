/*
 * Shows the height that CarController measures, but only in the air and above a least height.
 */
#include "race/fly_txt.h"

#include "engine/platform/text.h"
#include "engine/ui/text.h"
#include "race/car_controller.h"
#include "race/ground_trigger_v1.h"

namespace game {
namespace {

constexpr float least_height_shown = 8;

} // namespace

REGISTER_COMPONENT(fly_txt);

void fly_txt::on_enable() {
    set_shown(false);
}

void fly_txt::update() {
    set_shown(ground_trigger_v1::is_fly() && CarController::fly_distance > least_height_shown);
    get<Text>()->text = shown_fixed(CarController::fly_distance, 1) + "m";
}

void fly_txt::set_shown(bool is_shown) {
    // Switches off the label, not this component, so update can show it again.
    get<Text>()->set_enabled(is_shown);
    object().child(0).set_active(is_shown);
}

} // namespace game
