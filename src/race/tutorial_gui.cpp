/*
 * Runs the pedal tutorial as a popup that shows one group of objects at a time. `load` places the
 * prefab and shows it, `start` opens step one, and the operations named in `describe` drive the
 * rest from content. Two flags decide whether a pedal press leads to an air step. Closing stores
 * completion before it starts the race, and that stored flag later decides whether the close
 * button appears.
 */
#include "race/tutorial_gui.h"

#include "core/analytics_v3.h"
#include "core/effect_rotate.h"
#include "core/game_controller.h"
#include "core/helper.h"
#include "core/resources_controller_v1.h"
#include "home/settings_gui.h"
#include "home/upgrade_car.h"
#include "home/vehicle_selector.h"
#include "race/game_manager.h"

namespace game {
namespace {

constexpr const char* completed_key = "tutorial show";
constexpr float tilt_degrees = 25;
constexpr float full_turn = 360;

void tilt(Object& car, float from, float to) {
    // A pedal can be pressed again while its car is still turning. The running turn is kept, so
    // two never pull at one car.
    if (car.get<effect_rotate>()) return;
    effect_rotate& turn = car.add<effect_rotate>();
    turn.angle_begin = from;
    turn.angle_end = to;
    // A turn from 360 to 335 counts down, so it is reversed; one from 0 to 25 is not.
    turn.is_reverse = to < from;
}

} // namespace

REGISTER_COMPONENT(tutorial_GUI);

void tutorial_GUI::describe(Schema<tutorial_GUI>& schema) {
    popup_core::describe(schema);
    schema.field("group_gas_brake", &tutorial_GUI::group_gas_brake);
    schema.field("group_gas_air", &tutorial_GUI::group_gas_air);
    schema.field("group_brake_air", &tutorial_GUI::group_brake_air);
    schema.field("car_for_gas_air", &tutorial_GUI::car_for_gas_air);
    schema.field("car_for_brake_air", &tutorial_GUI::car_for_brake_air);
    schema.field("close_btn", &tutorial_GUI::close_btn);
    schema.operation("show_step_2", &tutorial_GUI::show_step_2);
    schema.operation("gas", &tutorial_GUI::gas);
    schema.operation("brake", &tutorial_GUI::brake);
    schema.operation("refresh", &tutorial_GUI::refresh);
    schema.operation("close_and_start_game", &tutorial_GUI::close_and_start_game);
}

bool tutorial_GUI::is_show() {
    return settings::get_flag(completed_key);
}

void tutorial_GUI::set_is_show(bool is_completed) {
    settings::set_flag(completed_key, is_completed);
}

Ref<tutorial_GUI> tutorial_GUI::load() {
    const Ref<Object> placed = resources_controller_v1::load_prefab_CLONE("racing/tutorial", helper::GUI(), false);
    const Ref<tutorial_GUI> tutorial = placed->get<tutorial_GUI>();
    tutorial->show(true);
    game_controller::Instance->hide_ads_banner();
    return tutorial;
}

void tutorial_GUI::start() {
    show_step_1();
    // On a first run the flag is unset and the button stays hidden, which leaves playing on as the
    // way out.
    close_btn->set_active(is_show());
}

void tutorial_GUI::show_step_1() {
    is_step_1 = true;
    show_group(*group_gas_brake, "step_1");
}

void tutorial_GUI::show_step_2() {
    is_step_1 = false;
    // Stays set from here on, even after `refresh`. That is why the pedals also test `is_step_1`.
    is_active_control = true;
    show_group(*group_gas_air, "step_2");
    tilt(*car_for_gas_air, 0, tilt_degrees);
}

void tutorial_GUI::show_step_3() {
    show_group(*group_brake_air, "step_3");
    // Begins at 360 rather than 0, so that a tilt of 25 degrees the other way ends at 335 and not
    // at a negative angle.
    tilt(*car_for_brake_air, full_turn, full_turn - tilt_degrees);
}

void tutorial_GUI::show_group(Object& group, const char* step) {
    // Hides all three groups first, so that going from any step to any other leaves just one
    // showing.
    hide_all_step();
    group.set_active(true);
    analytics_v3::log("tutorial", step, "");
}

void tutorial_GUI::hide_all_step() {
    for (const Ref<Object>& group : {group_gas_brake, group_gas_air, group_brake_air}) group->set_active(false);
}

void tutorial_GUI::gas() {
    analytics_v3::log("tutorial", "press_gas", "");
    if (is_active_control && !is_step_1) show_step_2();
}

void tutorial_GUI::brake() {
    analytics_v3::log("tutorial", "press_brake", "");
    if (is_active_control && !is_step_1) show_step_3();
}

void tutorial_GUI::refresh() {
    show_step_1();
    analytics_v3::log("tutorial", "refresh", "");
}

void tutorial_GUI::close_and_start_game() {
    set_is_show(true);
    // Both selections are stored before `StartGame`, so an earlier choice of map or vehicle does
    // not carry over into this race.
    GameManager::set_selected_level(0);
    vehicle_selector::set_selected_vehicle(0);
    close();
    // The settings popup may not exist, hence the test.
    if (settings_GUI::Instance) settings_GUI::Instance->close();
    UpgradeCar::Instance()->StartGame();
    analytics_v3::log("tutorial", "play", "");
}

} // namespace game
