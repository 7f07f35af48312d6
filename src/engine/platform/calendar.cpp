/*
 * Converts between wall-clock dates and UTC seconds, and keeps the process-wide clock that is
 * either the system's or a simulated one. Both kinds of time pass through `split`, which differs
 * only in the conversion it is handed. The latest time seen is shared state that rises through
 * `saw` and is reset when the clock is switched.
 */
#include "engine/platform/calendar.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

namespace engine {
namespace {

/// Its parts down to the minute.
std::tm minute_parts(const DateTime& time) {
    std::tm parts{};
    parts.tm_year = time.year - 1900;
    parts.tm_mon = time.month - 1;
    parts.tm_mday = time.day;
    parts.tm_hour = time.hour;
    parts.tm_min = time.minute;
    return parts;
}

/// The start of the minute in seconds since 1970, as if the wall clock were UTC.
std::time_t minute_start(const DateTime& time) {
    std::tm parts = minute_parts(time);
    return timegm(&parts);
}

DateTime split(std::time_t whole, double more_seconds, std::tm* (*convert)(const std::time_t*, std::tm*)) {
    const double carried = std::floor(more_seconds);
    whole += static_cast<std::time_t>(carried);
    std::tm parts{};
    convert(&whole, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
            parts.tm_hour,        parts.tm_min,     parts.tm_sec + (more_seconds - carried)};
}

/// In UTC seconds.
std::optional<double> simulated;
double latest_seen = 0;

double clock_utc_seconds() {
    if (simulated) return *simulated;
    const std::chrono::duration<double> since_1970 = std::chrono::system_clock::now().time_since_epoch();
    return since_1970.count();
}

} // namespace

DateTime DateTime::plus_seconds(double seconds) const {
    // Reading the wall clock as UTC both ways makes every day 24 hours long, so a change to summer
    // time shifts nothing.
    return split(minute_start(*this), second + seconds, gmtime_r);
}

double DateTime::seconds_since(const DateTime& earlier) const {
    return std::difftime(minute_start(*this), minute_start(earlier)) + (second - earlier.second);
}

namespace calendar {

DateTime now() {
    return local_time(utc_seconds());
}

double utc_seconds() {
    return clock_utc_seconds();
}

double latest_utc_seconds() {
    saw(utc_seconds());
    return latest_seen;
}

void saw(double utc_seconds) {
    latest_seen = std::max(latest_seen, utc_seconds);
}

DateTime local_time(double utc_seconds) {
    return split(0, utc_seconds, localtime_r);
}

double utc_seconds_of(const DateTime& local) {
    std::tm parts = minute_parts(local);
    // A negative flag has `mktime` work out whether summer time applies.
    parts.tm_isdst = -1;
    return static_cast<double>(std::mktime(&parts)) + local.second;
}

void simulate(const DateTime& start) {
    simulated = utc_seconds_of(start);
    // Assigned rather than passed to `saw`, which could not move it back to an earlier start.
    latest_seen = *simulated;
}

void use_real_clock() {
    simulated.reset();
    latest_seen = 0;
}

void advance(double seconds) {
    if (simulated) *simulated += seconds;
    saw(utc_seconds());
}

} // namespace calendar
} // namespace engine
