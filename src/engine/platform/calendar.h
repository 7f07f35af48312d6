#pragma once

#include <compare>

namespace engine {

/// A date and a time of day on the wall clock.
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    double second = 0;

    auto operator<=>(const DateTime&) const = default;
    DateTime plus_seconds(double seconds) const;
    DateTime midnight() const { return {year, month, day}; }
    double seconds_since(const DateTime& earlier) const;
};

namespace calendar {

/// The local time.
DateTime now();

/// From here on the time is `start`, moved by `advance` alone.
void simulate(const DateTime& start);
void use_real_clock();
/// Called by the engine every frame. Does nothing to the real clock.
void advance(double seconds);

} // namespace calendar
} // namespace engine
