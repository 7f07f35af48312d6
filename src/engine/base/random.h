#pragma once

#include <cstdint>

namespace engine {

/// Random numbers that are the same for a seed on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    /// Uniform from `min` to `max`, both included.
    int integer(int min, int max) {
        const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min + 1);
        return max <= min ? min : static_cast<int>(min + static_cast<std::int64_t>(next() % count));
    }
    float real(float min, float max) {
        constexpr float steps = 1 << 24;
        return min + (max - min) * (static_cast<float>(next() >> 40) / steps);
    }

private:
    // SplitMix64.
    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    std::uint64_t state_;
};

/// The game's numbers, seeded when the engine starts. What is only decoration draws from a `Random` of its own.
inline Random& game_random() {
    static Random numbers;
    return numbers;
}

} // namespace engine
