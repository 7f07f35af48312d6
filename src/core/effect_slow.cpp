/*
 * Lowers the global time scale, waits and sets it to 1, whatever it was before; at 0.5, one second
 * lasts two.
 */
#include "core/effect_slow.h"

namespace game {

REGISTER_COMPONENT(effect_slow);

void effect_slow::describe(Schema<effect_slow>& schema) {
    schema.field("slow_percent", &effect_slow::slow_percent);
    schema.field("time_slow", &effect_slow::time_slow);
}

Routine effect_slow::slow_down() {
    set_time_scale(slow_percent);
    co_await seconds(time_slow);
    set_time_scale(1);
    destroy(this);
}

} // namespace game
