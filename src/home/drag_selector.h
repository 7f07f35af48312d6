#pragma once

#include "core/game.h"

namespace game {

/// Base of the scrolling lists: measures the latest drag.
class drag_selector : public Component {
public:
    /// A short drag covers less than this share of the screen's width, in less than these seconds.
    static constexpr float PERCENT_SHORT_DRAG = 0.1f;
    static constexpr float TIME_SHORT_DRAG = 0.25f;

    bool is_short_darg() const;
    bool is_drag_left_to_right() const { return begin_drag_x < end_drag_x; }
    float time_drag() const { return end_drag_time - begin_drag_time; }

protected:
    void on_drag_begin(const Pointer& pointer) override;
    void on_drag_end(const Pointer& pointer) override;

    /// The parent of the list's slots.
    Object& level_root() const;
    void log_drag(std::string_view list, bool is_short) const;

private:
    float begin_drag_x = 0;
    float end_drag_x = 0;
    float begin_drag_time = 0;
    float end_drag_time = 0;
};

} // namespace game
