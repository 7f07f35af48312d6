#include "home/drag_selector.h"

#include "core/analytics_v3.h"
#include "engine/render/screen.h"
#include "engine/ui/control.h"

namespace game {

bool drag_selector::is_short_darg() const {
    return time_drag() < TIME_SHORT_DRAG && std::abs(end_drag_x - begin_drag_x) / screen_size().x < PERCENT_SHORT_DRAG;
}

void drag_selector::on_drag_begin(const Pointer& pointer) {
    // A quick flick may be over in the one move that begins it, so it counts from where the touch went down.
    begin_drag_x = pointer.down_position.x;
    begin_drag_time = now();
}

void drag_selector::on_drag_end(const Pointer& pointer) {
    end_drag_x = pointer.position.x;
    end_drag_time = now();
}

Object& drag_selector::level_root() const {
    return *object().find("LevelRoot");
}

void drag_selector::log_drag(std::string_view list, bool is_short) const {
    analytics_v3::log(list, is_short ? "short_drag" : "drag", is_drag_left_to_right() ? "L_R" : "R_L");
}

} // namespace game
