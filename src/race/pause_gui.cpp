/*
 * Pausing places the popup under the HUD's canvas and stops the clock, and the popup's three
 * operations lead out of the pause. Resume sets the clock going again itself, while Retry and Exit
 * silence the engine and hand over to racing_controller. Each way in or out is logged under
 * "pause".
 */
#include "race/pause_gui.h"

#include "core/analytics_v3.h"
#include "core/resources_controller_v1.h"
#include "engine/audio/audio_source.h"
#include "race/car_controller.h"
#include "race/play_gui.h"
#include "race/racing_controller.h"

namespace game {

REGISTER_COMPONENT(pause_GUI);

void pause_GUI::describe(Schema<pause_GUI>& schema) {
    // The base class adds its own entries to the same schema, so the popup keeps what popup_core
    // describes.
    popup_core::describe(schema);
    schema.operation("Resume", &pause_GUI::Resume);
    schema.operation("Retry", &pause_GUI::Retry);
    schema.operation("Exit", &pause_GUI::Exit);
}

void pause_GUI::awake() {
    Instance = this;
}

Ref<pause_GUI> pause_GUI::load() {
    const Ref<Object> placed =
        resources_controller_v1::load_prefab_CLONE("popup/pause_GUI", play_GUI::Canvas_play(), false);
    const Ref<pause_GUI> popup = placed->get<pause_GUI>();
    popup->show(true);
    return popup;
}

void pause_GUI::Pausing() {
    load();
    set_time_scale(0);
    analytics_v3::log("pause", "", "");
}

void pause_GUI::Resume(bool is_out_side) {
    // The clock restarts before either way of closing, so the closing already runs at normal
    // speed.
    set_time_scale(1);
    if (is_out_side) {
        close_out_side();
    } else {
        close();
    }
    analytics_v3::log("pause", "resume", "");
}

void pause_GUI::Retry() {
    close();
    stop_engine_sound();
    racing_controller::restart();
    analytics_v3::log("pause", "retry", "");
}

void pause_GUI::Exit() {
    stop_engine_sound();
    racing_controller::leave_for_home();
    analytics_v3::log("pause", "exit", "");
}

// Static, so it needs no open popup. The car is looked up at each call, and having no car or a
// silent engine simply ends it.
void pause_GUI::stop_engine_sound() {
    const Ref<CarController> car = find_of_type<CarController>();
    if (!car || !car->EngineSoundS->is_playing()) return;
    car->EngineSoundS->stop();
    log::debug("STOP CAR SOUND");
}

} // namespace game
