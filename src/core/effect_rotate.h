#pragma once

#include "core/beat_effect.h"

namespace game {

/// Turns its object from one angle to just past another, both from 0 to 360, and removes itself.
class effect_rotate final : public beat_effect {
public:
    float angle_begin = 0;
    float angle_end = 45;
    /// To be set when the angle falls.
    bool is_reverse = false;

    effect_rotate() : beat_effect(0.5f) {}
    static void describe(Schema<effect_rotate>& schema);

private:
    void start() override;
    void update() override;
};

} // namespace game
