#pragma once

#include "core/game.h"

namespace game {

/// Base of the effects that move in beats of game time, one a frame at most.
class beat_effect : public Component {
public:
    float time_duration;
    float time_beat = 0.02f;

    template <class T>
    static void describe(Schema<T>& schema) {
        schema.field("time_duration", &beat_effect::time_duration);
        schema.field("time_beat", &beat_effect::time_beat);
    }

protected:
    explicit beat_effect(float duration) : time_duration(duration) {}

    void begin_beats() { time = time_begin = now(); }
    /// Whether a beat is due, which is then counted as taken.
    bool take_beat() {
        if (now() - time <= time_beat) return false;
        time = now();
        return true;
    }
    float amount_change() const { return time_duration / time_beat; }
    float elapsed() const { return now() - time_begin; }

private:
    float time = 0;
    float time_begin = 0;
};

} // namespace game
