#include "home/countdown_start.h"

#include "engine/platform/calendar.h"
#include "engine/platform/settings.h"

#include <array>

namespace game {
namespace {

struct StoredPart {
    const char* key_prefix;
    int CountdownStart::*part;
};

constexpr std::array<StoredPart, 6> stored_parts{{
    {"year", &CountdownStart::year},
    {"mouth", &CountdownStart::mouth},
    {"day", &CountdownStart::day},
    {"hour", &CountdownStart::hour},
    {"minute", &CountdownStart::minute},
    {"second", &CountdownStart::second},
}};

constexpr int months_in_year = 12;
/// A start with no year is taken to be in this year unless that puts it further ahead than this, so that a clock set
/// back by up to a day is still noticed, and a start on the last day of a year is not taken for one at the end of the
/// next.
constexpr double yearless_lead_seconds = 24 * 60 * 60;

double seconds_of(const CountdownStart& time) {
    return CountdownStart::GetSecond(time.mouth, time.day, time.hour, time.minute, time.second);
}

engine::DateTime in_year(const CountdownStart& start, int year) {
    return {year, start.mouth, start.day, start.hour, start.minute, static_cast<double>(start.second)};
}

} // namespace

CountdownStart CountdownStart::now() {
    const engine::DateTime time = engine::calendar::now();
    return {time.year, time.month, time.day, time.hour, time.minute, static_cast<int>(time.second)};
}

CountdownStart CountdownStart::load(const std::string& tag) {
    CountdownStart start;
    for (const auto& [key_prefix, part] : stored_parts) start.*part = engine::settings::get_int(key_prefix + tag);
    return start;
}

void CountdownStart::store(const std::string& tag) const {
    for (const auto& [key_prefix, part] : stored_parts) engine::settings::set_int(key_prefix + tag, this->*part);
}

double CountdownStart::elapsed() const {
    // Nothing stored reads as month 0, which this counts as long ago.
    const bool is_date = mouth >= 1 && mouth <= months_in_year;
    if (!is_date) return seconds_of(now()) - seconds_of(*this);

    // In whole seconds, as the start is stored.
    const CountdownStart current = now();
    const engine::DateTime time = in_year(current, current.year);
    if (year != 0) return time.seconds_since(in_year(*this, year));
    const double this_year = time.seconds_since(in_year(*this, time.year));
    return this_year >= -yearless_lead_seconds ? this_year : time.seconds_since(in_year(*this, time.year - 1));
}

double CountdownStart::GetSecond(int mo, int d, int h, int mi, int se) {
    return (((mo * 30.0 + d) * 24 + h) * 60 + mi) * 60 + se;
}

} // namespace game
