/*
 * Both ways out go through one helper, which stops the race's effect music and resets the time
 * scale before it loads a scene; the event is logged only after that.
 */
#include "race/racing_controller.h"

#include "core/analytics_v3.h"
#include "core/loading_gui_v1.h"
#include "core/sound_manager.h"
#include "engine/content/scenes.h"

namespace game {
namespace {

void leave_for(std::string_view scene) {
    loading_GUI_v1::load("", false);
    SoundManager::Instance->stop_effect_music();
    set_time_scale(1);
    load_scene(scene);
}

} // namespace

void racing_controller::Home() {
    leave_for_home();
    analytics_v3::log("home", "", "");
}

void racing_controller::Replay() {
    restart();
    analytics_v3::log("replay", "", "");
}

void racing_controller::leave_for_home() {
    leave_for("Home");
}

void racing_controller::restart() {
    leave_for(active_scene());
    // Comes after the helper has stopped the effect music, so that this call is not undone by it.
    SoundManager::Instance->car_start();
}

} // namespace game
