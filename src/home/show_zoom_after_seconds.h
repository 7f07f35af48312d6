#pragma once

#include "core/game.h"

namespace game {

/// Scales its object to nothing, and back to full size after `seconds_wait`.
class show_zoom_after_seconds final : public Component {
public:
    float seconds_wait = 1;

    static void describe(Schema<show_zoom_after_seconds>& schema);

private:
    void start() override;
};

} // namespace game
