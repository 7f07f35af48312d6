#pragma once

#include "engine/content/signal.h"
#include "engine/ui/control.h"

namespace engine {

class Button final : public Control {
public:
    Signal on_click;
    /// When the first touch or key goes down on it, and when the last one is let go or the button is hidden.
    Signal on_press;
    Signal on_release;
    /// Each presses it while it is in sight and nothing covers its centre, and clicks it as it goes down.
    std::vector<std::string> keys;
    /// Without this it still blocks touches.
    bool interactable = true;
    /// Darkens its object's image while held.
    bool tint_on_press = true;

    static void describe(Schema<Button>& schema);

    bool is_held() const { return is_held_; }
    void click() override;

private:
    void on_pointer_down(const Pointer&) override;
    void on_pointer_up(const Pointer&) override;

    bool is_held_ = false;
};

/// A two-state switch that a click flips.
class Toggle final : public Control {
public:
    /// Active while it is on.
    Ref<Object> mark;
    Signal on_change;

    static void describe(Schema<Toggle>& schema);

    bool is_on() const { return is_on_; }
    /// Sends no `on_change`; only the player does.
    void set_on(bool on);
    void click() override;

private:
    void awake() override { set_on(is_on_); }

    bool is_on_ = false;
};

} // namespace engine
