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
/// The time in seconds since 1970 in UTC, which neither summer time nor a change of time zone moves.
double utc_seconds();
/// The latest `utc_seconds` seen since the clock was last simulated or told of an earlier time by `saw`, so that a
/// clock set back does not take it back. The engine looks at the clock every frame.
double latest_utc_seconds();
/// Tells the calendar of a time that was seen before, in an earlier run: the latest time goes no lower than that.
void saw(double utc_seconds);

/// The local time at a time in UTC seconds, and back. A local time that summer time skips or repeats is taken as it
/// was meant before the change.
DateTime local_time(double utc_seconds);
double utc_seconds_of(const DateTime& local);

/// From here on the time is the local time `start`, moved by `advance` alone; the latest time seen starts again there.
void simulate(const DateTime& start);
void use_real_clock();
/// Called by the engine every frame. Moves a simulated clock on, or back for a negative number; does nothing to the
/// real clock.
void advance(double seconds);

} // namespace calendar
} // namespace engine
