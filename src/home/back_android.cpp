/*
 * On the escape key, closes the popup on the same object or, where there is none, destroys the
 * whole object, and logs which happened.
 */
#include "home/back_android.h"

#include "core/analytics_v3.h"
#include "core/popup_core.h"
#include "engine/ui/input.h"

namespace game {

REGISTER_COMPONENT(back_android);

void back_android::update() {
    if (!Input::get().was_key_pressed("escape")) return;
    if (const Ref<popup_core> popup = get<popup_core>()) {
        popup->close();
        analytics_v3::log("back", "popup");
    } else {
        destroy(object());
        analytics_v3::log("back", "destroy");
    }
}

} // namespace game
