/*
 * Starts a routine at start that waits in game time and then destroys the whole object, not just
 * this component.
 */
#include "core/destroy_after_seconds.h"

namespace game {

REGISTER_COMPONENT(destroy_after_seconds);

void destroy_after_seconds::describe(Schema<destroy_after_seconds>& schema) {
    schema.field("seconds_wait", &destroy_after_seconds::seconds_wait);
}

Routine destroy_after_seconds::expire() {
    co_await seconds(seconds_wait);
    destroy(object());
}

} // namespace game
