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

constexpr std::array<StoredPart, 5> stored_parts{{
    {"mouth", &CountdownStart::mouth},
    {"day", &CountdownStart::day},
    {"hour", &CountdownStart::hour},
    {"minute", &CountdownStart::minute},
    {"second", &CountdownStart::second},
}};

double seconds_of(const CountdownStart& time) {
    return CountdownStart::GetSecond(time.mouth, time.day, time.hour, time.minute, time.second);
}

} // namespace

CountdownStart CountdownStart::now() {
    const engine::DateTime time = engine::calendar::now();
    return {time.month, time.day, time.hour, time.minute, static_cast<int>(time.second)};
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
    return seconds_of(now()) - seconds_of(*this);
}

double CountdownStart::GetSecond(int mo, int d, int h, int mi, int se) {
    return (((mo * 30.0 + d) * 24 + h) * 60 + mi) * 60 + se;
}

} // namespace game
