#include "home/show_zoom_after_seconds.h"

namespace game {

REGISTER_COMPONENT(show_zoom_after_seconds);

void show_zoom_after_seconds::describe(Schema<show_zoom_after_seconds>& schema) {
    schema.field("seconds_wait", &show_zoom_after_seconds::seconds_wait);
}

void show_zoom_after_seconds::start() {
    object().set_local_scale(0);
    // Not a routine, which would end if the object were hidden meanwhile and leave it invisible for good.
    call_after(seconds_wait, [this] { object().set_local_scale(1); });
}

} // namespace game
