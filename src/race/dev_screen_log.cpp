/*
 * Rewrites a label on each frame from figures that the car, the ground trigger and the race keep.
 */
#include "race/dev_screen_log.h"

#include "core/effect_earning.h"
#include "core/helper.h"
#include "core/resources_controller_v1.h"
#include "core/share_gui.h"
#include "engine/ui/text.h"
#include "race/car_controller.h"
#include "race/game_manager.h"
#include "race/ground_trigger_v1.h"
#include "race/pickup.h"

namespace game {

REGISTER_COMPONENT(dev_screen_log);

void dev_screen_log::load() {
    // The overlay is created in any case, but it is active only in the editor.
    resources_controller_v1::load_prefab_CLONE("dev/track_test_txt", share_GUI::Instance->object(), false)
        ->set_active(helper::is_editor());
}

void dev_screen_log::awake() {
    Instance = this;
}

void dev_screen_log::update() {
    // There is no GameManager outside a race, and the label then keeps its last text.
    if (!helper::is_editor() || !GameManager::Instance) return;
    get<Text>()->text = fmt::format("{}\n{}\n{}\neffect active: {}\nspawn item: {}", ground_trigger_v1::test_str,
                                    CarController::track_rotate_speed_str, CarController::track_rotate_force,
                                    find_all_of_type<effect_earning>().size(),
                                    GameManager::Instance->object().get_all_below<Pickup>().size());
}

} // namespace game
