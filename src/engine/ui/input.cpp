/*
 * Turns queued input events into calls on the UI's controls and into this frame's answers.
 * `dispatch` first drops holds on controls that have stopped running, then handles the events in
 * the order they were sent. Each touch that is down, and each key that a button took, has a
 * `Hold`. Several holds may press one control, which is told of the first press and the last
 * release. A touch ends in a click or a drag, not both, because a drag that begins releases the
 * pressed control.
 */
#include "engine/ui/input.h"

#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_tree.h"

namespace engine {
namespace {

/// In layout units.
constexpr float drag_threshold = 14;

/// Also on an object that has just been hidden, so that what a press began can be undone.
void tell(const Control& control, void (Component::*moment)(const Pointer&), Pointer pointer) {
    // Goes to every enabled component on the control's object, not just to the control.
    for (const Ref<Component>& component : control.object().get_all<Component>())
        if (component && component->is_enabled()) component->guarded([&] { ((*component).*moment)(pointer); });
}

Control* control_at(Vec2 position) {
    const std::vector<UiItem> items = list_ui();
    const UiItem* item = touched_item(items, position);
    return item ? item->control() : nullptr;
}

Ref<Control> draggable_above(const Control& control) {
    // The search starts at the control's own object, so the nearest one that takes drags wins: a
    // button inside a scrolling list drags the list unless it takes drags itself.
    for (Ref<Object> object = control.object(); object; object = object->parent())
        if (const Ref<Control> found = object->get<Control>(); found && found->is_running() && found->takes_drags())
            return found;
    return {};
}

bool names_key(const UiItem& item, const std::string& key) {
    const auto* button = dynamic_cast<const Button*>(item.control());
    return button && std::find(button->keys.begin(), button->keys.end(), key) != button->keys.end();
}

void click(Ref<Control> control) {
    // Handlers told of the press or release have run by now and may have stopped the control.
    if (control && control->is_running()) control->guarded([&] { control->click(); });
}

} // namespace

void Input::dispatch() {
    pressed_keys_.clear();
    was_primary_pressed_ = was_secondary_pressed_ = false;
    for (Hold* hold : holds()) {
        if (hold->pressed && !hold->pressed->is_running()) release(*hold);
        if (hold->draggable && !hold->draggable->is_running()) let_go(*hold);
    }
    // The queue is emptied before its events are handled, so one sent by a handler waits for the
    // next frame.
    for (const InputEvent& event : std::exchange(queue_, {})) handle(event);
}

void Input::handle(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
    case Kind::touch_down: touch_down(event.touch, event.position); break;
    case Kind::touch_move:
        // Moves of a touch without a hold, such as one forgotten when the focus was lost, change
        // just the pointer position.
        if (const auto touch = touches_.find(event.touch); touch != touches_.end())
            touch_move(touch->second, event.position);
        break;
    case Kind::touch_up: touch_up(event.touch, event.position); break;
    case Kind::hover: break;
    case Kind::secondary_down: was_secondary_pressed_ = !control_at(event.position); break;
    case Kind::key_down: return key_down(event.key);
    case Kind::key_up: return key_up(event.key);
    case Kind::focus_lost:
        // Controls hear of the release and the end of a drag before the holds are cleared, but get
        // no click.
        for (Hold* hold : holds()) let_go(*hold);
        touches_.clear();
        button_keys_.clear();
        return free_keys_.clear();
    }
    pointer_position_ = event.position;
}

void Input::touch_down(long id, Vec2 position) {
    Hold& hold = touches_[id];
    // An id that is still held from before is ended first, so that its control is not left
    // pressed.
    let_go(hold);
    hold.pointer = {position, position};
    Control* control = control_at(position);
    if (!control) {
        was_primary_pressed_ = true;
        return;
    }
    // A second finger on something that is being dragged would fight the first.
    const Ref<Control> draggable = draggable_above(*control);
    for (const Hold* other : holds())
        if (draggable && other->draggable == draggable) return;
    hold.draggable = draggable;
    press(hold, *control);
}

void Input::touch_move(Hold& hold, Vec2 position) {
    hold.pointer.position = position;
    const float moved = (position - hold.pointer.down_position).length();
    // Measured from where the touch went down, in pixels: at a layout scale of 2 it has to move
    // more than 28.
    if (hold.draggable && !hold.is_dragging && moved > drag_threshold * Screen::get().layout_scale()) {
        hold.is_dragging = true;
        release(hold);
        const Vec2 from = hold.pointer.down_position;
        // The drag begins at the point of the press, and `on_drag` follows at once with the
        // present position, so the distance covered before the threshold is not lost.
        if (hold.draggable) tell(*hold.draggable, &Component::on_drag_begin, {from, from});
    }
    if (hold.draggable && hold.is_dragging) tell(*hold.draggable, &Component::on_drag, hold.pointer);
}

void Input::touch_up(long id, Vec2 position) {
    const auto touch = touches_.find(id);
    if (touch == touches_.end()) return;
    // The last stretch counts as a move, so a quick flick that sent no move event still becomes a
    // drag. That empties `pressed`, which is why it is read afterwards, and before `let_go` clears
    // it.
    touch_move(touch->second, position);
    const Ref<Control> pressed = touch->second.pressed;
    let_go(touch->second);
    touches_.erase(touch);
    // With two touches on one button, the first to lift does not click, as the other still presses
    // it. A touch that ends elsewhere does not click either.
    if (pressed && !is_pressed(*pressed) && control_at(position) == pressed.get()) click(pressed);
}

void Input::key_down(const std::string& key) {
    if (button_keys_.contains(key) || free_keys_.contains(key)) return;
    const std::vector<UiItem> items = list_ui();
    bool belongs_to_a_button = false;
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (!names_key(*item, key)) continue;
        belongs_to_a_button = true;
        // A button covered at its centre does not get the key; the search goes on to others that
        // name it.
        if (touched_item(items, item->center()) != &*item) continue;
        // A key acts as it goes down: it holds the button as a touch would, and clicks it at once rather than when it
        // is let go. Repeats of a held key never come here.
        Hold& hold = button_keys_[key];
        hold.pointer = {item->center(), item->center()};
        const Ref<Control> control = item->control();
        press(hold, *control);
        return click(control);
    }
    pressed_keys_.insert(key);
    // A key that a covered button names still counts as pressed in this frame, but does not steer
    // `horizontal_axis`.
    if (!belongs_to_a_button) free_keys_.insert(key);
}

void Input::key_up(const std::string& key) {
    free_keys_.erase(key);
    // Taking the entry out of the map leaves the hold alive until the release has been told.
    if (auto held = button_keys_.extract(key)) release(held.mapped());
}

void Input::press(Hold& hold, Control& control) {
    // Has to be asked before this hold is set, or it would find itself.
    const bool is_first = !is_pressed(control);
    hold.pressed = control;
    if (is_first) tell(control, &Component::on_pointer_down, hold.pointer);
}

void Input::release(Hold& hold) {
    // Emptied first, so that `is_pressed` finds other holds alone.
    const Ref<Control> control = std::exchange(hold.pressed, {});
    if (control && !is_pressed(*control)) tell(*control, &Component::on_pointer_up, hold.pointer);
}

void Input::let_go(Hold& hold) {
    release(hold);
    const Ref<Control> dragged = std::exchange(hold.draggable, {});
    // A drag that had not passed the threshold is dropped without `on_drag_end`.
    if (std::exchange(hold.is_dragging, false) && dragged) tell(*dragged, &Component::on_drag_end, hold.pointer);
}

// The pointers lead into the two maps and last until their entry is erased; adding entries does
// not move them.
std::vector<Input::Hold*> Input::holds() {
    std::vector<Hold*> all;
    for (auto& [id, hold] : touches_) all.push_back(&hold);
    for (auto& [key, hold] : button_keys_) all.push_back(&hold);
    return all;
}

bool Input::is_pressed(const Control& control) {
    const std::vector<Hold*> all = holds();
    return std::any_of(all.begin(), all.end(), [&](const Hold* hold) { return hold->pressed.get() == &control; });
}

float Input::horizontal_axis() const {
    const auto held = [this](const char* arrow, const char* letter) {
        return free_keys_.contains(arrow) || free_keys_.contains(letter) ? 1.0f : 0.0f;
    };
    // Opposite directions cancel out to 0, while an arrow and its letter together still count as
    // 1.
    return held("right", "d") - held("left", "a");
}

} // namespace engine
