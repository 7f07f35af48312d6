#pragma once

#include "core/game.h"

namespace game {

/// Makes its object's button click and shrink while it is pressed.
class button_helper final : public Component {
public:
    bool is_sound_click = true;
    float zoom_rate = 0.94f;

    static void describe(Schema<button_helper>& schema);

private:
    void start() override;
    void on_pointer_down(const Pointer&) override;
    void on_pointer_up(const Pointer&) override { object().set_local_scale(1); }
};

} // namespace game
