#pragma once

#include <array>

namespace game {

/// What each level of an upgrade is worth.
struct game_data {
    static constexpr int level = 10;
    using Curve = std::array<float, level>;

    static constexpr float engine_min = 1200;
    static constexpr float engine_max = 2000;
    static constexpr float wheel_min = 23;
    static constexpr float wheel_max = 35;
    static constexpr float rotate_min = 180;
    static constexpr float rotate_max = 100;
    static constexpr float fuel_min = 0.1f;
    static constexpr float fuel_max = 0.25f;

    /// Motor power, in degrees of the wheel a second.
    static Curve list_engine_data() { return generate_list(engine_min, engine_max); }
    /// Top speed.
    static Curve list_wheel_data() { return generate_list(wheel_min, wheel_max); }
    static Curve list_rotate_data() { return generate_list(rotate_min, rotate_max); }
    /// Seconds between two ticks of the tank.
    static Curve list_fuel_data() { return generate_list(fuel_min, fuel_max); }

    /// From `min`, in steps of a tenth of the way to `max`, rounded to two decimals.
    static Curve generate_list(float min, float max);
};

} // namespace game
