#pragma once

#include "core/game.h"

namespace game {

/// Stops a source `time_play` seconds after its own start, and removes itself.
class stop_sound_scheduled final : public Component {
public:
    Ref<AudioSource> aus;
    float time_play = 1;

    static void describe(Schema<stop_sound_scheduled>& schema);
    static void init(Ref<Object> owner, Ref<AudioSource> aus, float time_play);

private:
    void start() override { time = now(); }
    void update() override;

    float time = 0;
};

} // namespace game
