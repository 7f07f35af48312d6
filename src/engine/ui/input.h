#pragma once

#include "engine/base/service.h"
#include "engine/platform/input_event.h"
#include "engine/ui/control.h"

#include <map>
#include <set>

namespace engine {

/// Routes touches and keys to the controls, and answers questions about this frame's input.
class Input : public Service<Input> {
public:
    /// Queues an event for the next frame.
    void send(InputEvent event) { queue_.push_back(std::move(event)); }
    /// Called by the engine at the start of every frame.
    void dispatch();

    /// The key went down in this frame, and no button took it.
    bool was_key_pressed(std::string_view key) const { return pressed_keys_.contains(key); }
    /// -1 to 1, from the left and right arrows and from A and D, as far as no button has those keys.
    float horizontal_axis() const;
    Vec2 pointer_position() const { return pointer_position_; }
    /// A touch or the main mouse button went down in this frame, not on a control.
    bool was_primary_pressed() const { return was_primary_pressed_; }
    /// The same for the mouse's other button.
    bool was_secondary_pressed() const { return was_secondary_pressed_; }

private:
    /// A touch or a key that is down.
    struct Hold {
        Pointer pointer;
        Ref<Control> pressed;
        /// What the touch drags, or will once it has moved far enough.
        Ref<Control> draggable;
        bool is_dragging = false;
    };

    void handle(const InputEvent& event);
    void touch_down(long id, Vec2 position);
    void touch_move(Hold& hold, Vec2 position);
    void touch_up(long id, Vec2 position);
    void key_down(const std::string& key);
    void key_up(const std::string& key);
    void press(Hold& hold, Control& control);
    void release(Hold& hold);
    /// Releases, and ends a drag.
    void let_go(Hold& hold);
    std::vector<Hold*> holds();
    bool is_pressed(const Control& control);

    std::vector<InputEvent> queue_;
    std::map<long, Hold> touches_;
    std::map<std::string, Hold> button_keys_;
    std::set<std::string, std::less<>> free_keys_;
    std::set<std::string, std::less<>> pressed_keys_;
    Vec2 pointer_position_;
    bool was_primary_pressed_ = false;
    bool was_secondary_pressed_ = false;
};

} // namespace engine
