#pragma once

#include "engine/base/service.h"

#include <cstdint>

namespace engine {

/// The game clock. Scaled time slows and stops with the time scale; real time does not.
class Clock : public Service<Clock> {
public:
    static constexpr double fixed_step = 0.02;
    /// A longer frame counts as this long, so a stall is not caught up on.
    static constexpr double longest_frame = 0.1;
    static constexpr int highest_frame_rate = 60;

    void begin_frame(double seconds) {
        ++frame;
        real_delta = seconds < longest_frame ? seconds : longest_frame;
        delta = real_delta * time_scale;
        time += delta;
        real_time += real_delta;
    }

    std::uint64_t frame = 0;
    double time = 0;
    double delta = 0;
    double real_delta = 0;
    /// Seconds since the engine started, as `real_delta` counts them.
    double real_time = 0;
    float time_scale = 1;
    int target_frame_rate = highest_frame_rate;
    bool is_in_physics_step = false;
};

/// Seconds of game time since the engine started.
inline float now() {
    return static_cast<float>(Clock::get().time);
}

/// The game time that this frame takes, or in `fixed_update` this physics step.
inline float delta_time() {
    const Clock& clock = Clock::get();
    return static_cast<float>(clock.is_in_physics_step ? Clock::fixed_step : clock.delta);
}

inline float real_delta_time() {
    return static_cast<float>(Clock::get().real_delta);
}

inline float time_scale() {
    return Clock::get().time_scale;
}

inline void set_time_scale(float scale) {
    Clock::get().time_scale = scale;
}

} // namespace engine
