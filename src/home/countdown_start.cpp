#include "home/countdown_start.h"

#include "engine/platform/settings.h"
#include "engine/platform/text.h"

#include <array>
#include <cmath>

namespace game {
namespace {

using engine::DateTime;
namespace calendar = engine::calendar;
namespace settings = engine::settings;

constexpr const char* utc_key_prefix = "utcSeconds";

struct StoredPart {
    const char* key_prefix;
    int DateTime::*part;
};

/// The local date parts. The seconds are stored whole, in "second", apart from these.
constexpr std::array<StoredPart, 5> stored_parts{{
    {"year", &DateTime::year},
    {"mouth", &DateTime::month},
    {"day", &DateTime::day},
    {"hour", &DateTime::hour},
    {"minute", &DateTime::minute},
}};
constexpr const char* second_key_prefix = "second";

constexpr int months_in_year = 12;
constexpr int days_in_month = 31;
/// A start with no year is taken to be in this year unless that puts it further ahead than this, so that a clock set
/// back by up to a day is still noticed, and a start on the last day of a year is not taken for one at the end of the
/// next.
constexpr double yearless_lead_seconds = 24 * 60 * 60;

/// Of a start stored by an earlier version in local date parts alone. None for anything that is not a date.
std::optional<double> from_local_parts(const std::string& tag) {
    DateTime start;
    for (const auto& [key_prefix, part] : stored_parts) start.*part = settings::get_int(key_prefix + tag);
    start.second = settings::get_int(second_key_prefix + tag);
    if (start.month < 1 || start.month > months_in_year || start.day < 1 || start.day > days_in_month) return {};
    if (start.year != 0) return calendar::utc_seconds_of(start);

    const double latest = calendar::latest_utc_seconds();
    start.year = calendar::local_time(latest).year;
    const double this_year = calendar::utc_seconds_of(start);
    if (this_year - latest <= yearless_lead_seconds) return this_year;
    --start.year;
    return calendar::utc_seconds_of(start);
}

} // namespace

CountdownStart CountdownStart::now() {
    // In whole seconds, as it is stored.
    CountdownStart start;
    start.utc_seconds_ = std::floor(calendar::latest_utc_seconds());
    return start;
}

CountdownStart CountdownStart::load(const std::string& tag) {
    CountdownStart start;
    start.utc_seconds_ = engine::parse_number(settings::get_string(utc_key_prefix + tag));
    if (!start.utc_seconds_) start.utc_seconds_ = from_local_parts(tag);
    return start;
}

void CountdownStart::store(const std::string& tag) const {
    if (!utc_seconds_) return;
    settings::set_string(utc_key_prefix + tag, engine::fixed_text(*utc_seconds_, 0));
    const DateTime parts = calendar::local_time(*utc_seconds_);
    for (const auto& [key_prefix, part] : stored_parts) settings::set_int(key_prefix + tag, parts.*part);
    settings::set_int(second_key_prefix + tag, static_cast<int>(parts.second));
}

double CountdownStart::elapsed() const {
    // Nothing stored counts as long ago. In whole seconds, as the start is stored.
    return std::floor(calendar::latest_utc_seconds()) - utc_seconds_.value_or(0);
}

std::optional<DateTime> CountdownStart::local() const {
    if (!utc_seconds_) return {};
    return calendar::local_time(*utc_seconds_);
}

double CountdownStart::GetSecond(int mo, int d, int h, int mi, int se) {
    return (((mo * 30.0 + d) * 24 + h) * 60 + mi) * 60 + se;
}

} // namespace game
