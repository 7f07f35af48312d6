/*
 * Whichever instance wakes while Instance is empty claims it; later ones remove themselves.
 */
#include "race/gui_manager.h"

namespace game {

REGISTER_COMPONENT(GUI_manager);

void GUI_manager::awake() {
    if (Instance) {
        destroy(object());
    } else {
        Instance = this;
    }
}

} // namespace game
