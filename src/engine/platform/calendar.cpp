#include "engine/platform/calendar.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

namespace engine {
namespace {

/// The start of the minute in seconds since 1970, as if the wall clock were UTC.
std::time_t minute_start(const DateTime& time) {
    std::tm parts{};
    parts.tm_year = time.year - 1900;
    parts.tm_mon = time.month - 1;
    parts.tm_mday = time.day;
    parts.tm_hour = time.hour;
    parts.tm_min = time.minute;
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

struct SimulatedClock {
    DateTime start;
    double elapsed = 0;
};
std::optional<SimulatedClock> simulated;

} // namespace

DateTime DateTime::plus_seconds(double seconds) const {
    return split(minute_start(*this), second + seconds, gmtime_r);
}

double DateTime::seconds_since(const DateTime& earlier) const {
    return std::difftime(minute_start(*this), minute_start(earlier)) + (second - earlier.second);
}

namespace calendar {

DateTime now() {
    if (simulated) return simulated->start.plus_seconds(simulated->elapsed);
    const std::chrono::duration<double> since_1970 = std::chrono::system_clock::now().time_since_epoch();
    return split(0, since_1970.count(), localtime_r);
}

void simulate(const DateTime& start) {
    simulated = SimulatedClock{start};
}

void use_real_clock() {
    simulated.reset();
}

void advance(double seconds) {
    if (simulated) simulated->elapsed += seconds;
}

} // namespace calendar
} // namespace engine
