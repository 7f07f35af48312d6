/*
 * Runs the parts that the home panels have in common: the background, the back button and a few
 * operations that content can call by name. `show_back_btn` stores a destination in the tap
 * handler, and `go_back_to` later turns it into a panel and a log entry. The component is looked
 * up on the home GUI's object, so it has to be placed there.
 */
#include "home/ui_helper.h"

#include "core/analytics_v3.h"
#include "core/game_controller.h"
#include "core/sound_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "home/home_gui.h"
#include "home/home_manager.h"

namespace game {
namespace {

using PLACE = ui_helper::PLACE;

// Indexed by the value of `PLACE`, so the order must follow the enum: GARAGE is 2 and picks the
// third name. A new place needs its name here too.
constexpr const char* place_names[] = {"NONE", "MAP", "GARAGE", "RANK", "SHOP", "DAILY_GIFT"};

void go_back_to(PLACE place) {
    HomeManager& home = *HomeManager::Instance();
    switch (place) {
    case PLACE::GARAGE: home.OpenVehiclePanel(); break;
    case PLACE::RANK: home.OpenRank_panel(); break;
    case PLACE::SHOP: home.OpenIAP("tab", PLACE::MAP, false); break;
    // Places with no panel of their own in this switch lead to the map.
    case PLACE::NONE:
    case PLACE::MAP:
    case PLACE::DAILY_GIFT: home.OpenMapPanel(); break;
    }
    analytics_v3::log("back", place_names[static_cast<int>(place)]);
}

} // namespace

REGISTER_COMPONENT(ui_helper);

void ui_helper::describe(Schema<ui_helper>& schema) {
    schema.field("back_btn", &ui_helper::back_btn);
    schema.field("background", &ui_helper::background);
    schema.field("bg_normal", &ui_helper::bg_normal).shown_on(&ui_helper::background);
    schema.field("bg_garage", &ui_helper::bg_garage).shown_on(&ui_helper::background);
    schema.operation("more_game", &ui_helper::more_game);
    schema.operation("sound_swipe", &ui_helper::sound_swipe);
    schema.operation("sound_click", &ui_helper::sound_click);
    schema.operation("sound_car_start", &ui_helper::sound_car_start);
    schema.operation("test", &ui_helper::test);
}

Ref<ui_helper> ui_helper::Instance() {
    // Looked up on each call rather than kept, so the result follows the present `home_GUI`.
    return home_GUI::Instance ? home_GUI::Instance->get<ui_helper>() : nullptr;
}

void ui_helper::start() {
    HomeManager::Instance()->OpenMapPanel();
}

void ui_helper::change_background(bool is_garage) {
    background->sprite = is_garage ? bg_garage : bg_normal;
}

void ui_helper::show_back_btn(PLACE refer) {
    // Each call binds the button to the new place. `PLACE::NONE` is bound as well, but the button
    // is hidden then and cannot be tapped.
    back_btn->get<Button>()->on_click.set(*this, [refer] { go_back_to(refer); });
    back_btn->set_active(refer != PLACE::NONE);
}

void ui_helper::more_game() {
    game_controller::Instance->more_game();
}

void ui_helper::sound_swipe() {
    SoundManager::Instance->swipe_sound();
}

void ui_helper::sound_click() {
    SoundManager::Instance->click_sound();
}

void ui_helper::sound_car_start() {
    SoundManager::Instance->car_start();
}

void ui_helper::test() {
    log::debug("test");
}

} // namespace game
