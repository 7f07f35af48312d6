/*
 * Hides the object by its scale, without switching it off, and leaves bringing it back to the
 * `effect_popup_show` that it adds.
 */
#include "core/hide_seconds.h"

#include "core/effect_popup_show.h"

namespace game {

REGISTER_COMPONENT(hide_seconds);

void hide_seconds::describe(Schema<hide_seconds>& schema) {
    schema.field("seconds_wait", &hide_seconds::seconds_wait);
}

Routine hide_seconds::hide() {
    object().set_local_scale(0);
    co_await seconds(seconds_wait);
    object().add<effect_popup_show>().is_sound_popup = false;
    destroy(this);
}

} // namespace game
