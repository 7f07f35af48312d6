#pragma once

#include "core/game.h"

namespace game {

/// Pops its object in, whatever the time scale, and removes itself.
class effect_popup_show final : public Component {
public:
    static constexpr float time_duration_default = 0.5f;

    float time_duration = time_duration_default;
    bool is_sound_popup = true;

    static void describe(Schema<effect_popup_show>& schema);

private:
    void start() override;
};

} // namespace game
