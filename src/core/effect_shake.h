#pragma once

#include "core/beat_effect.h"

namespace game {

/// Rocks its object from side to side, then sets it upright and removes itself.
class effect_shake final : public beat_effect {
public:
    bool direction_left = true;
    float ROTATION_Z_MAX = 10;

    effect_shake() : beat_effect(3) {}
    static void describe(Schema<effect_shake>& schema);

private:
    void start() override { begin_beats(); }
    void update() override;

    void rock();
};

} // namespace game
