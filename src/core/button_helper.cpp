/*
 * Gives a button its press feedback: a click sound and a smaller scale until the pointer is
 * released.
 */
#include "core/button_helper.h"

#include "core/sound_manager.h"
#include "engine/ui/button.h"

namespace game {

REGISTER_COMPONENT(button_helper);

void button_helper::describe(Schema<button_helper>& schema) {
    schema.field("is_sound_click", &button_helper::is_sound_click);
    schema.field("zoom_rate", &button_helper::zoom_rate);
}

void button_helper::start() {
    // The shrinking replaces the button's own tint, so this object must carry a Button.
    get<Button>()->tint_on_press = false;
}

void button_helper::on_pointer_down(const Pointer&) {
    if (is_sound_click && SoundManager::Instance) SoundManager::Instance->click_sound();
    object().set_local_scale(zoom_rate);
}

} // namespace game
