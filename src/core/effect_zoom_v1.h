#pragma once

#include "core/beat_effect.h"

namespace game {

/// Swells its object from `scale_begin` to `scale_end`, lets it settle at 1, and removes itself.
class effect_zoom_v1 final : public beat_effect {
public:
    float scale_begin = 0;
    float scale_end = 1.2f;

    effect_zoom_v1() : beat_effect(0.5f) {}
    static void describe(Schema<effect_zoom_v1>& schema);

private:
    void start() override;
    void update() override;

    float amount_zoom = 0;
    bool is_zoom_out = false;
};

} // namespace game
