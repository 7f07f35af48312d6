/*
 * Builds event names from a name and up to two details; log builds one and drops it.
 */
#include "core/analytics_v3.h"

#include "core/helper.h"

namespace game {

void analytics_v3::log(std::string_view name, std::string_view data, std::string_view data_1) {
    [[maybe_unused]] const std::string event = event_name(name, data, data_1);
}

std::string analytics_v3::event_name(std::string_view name, std::string_view data, std::string_view data_1) {
    std::string event = helper::Capitalize(name);
    // An empty part adds no separator, so "win", "" and "map" give "Win_Map" without a doubled
    // underscore.
    for (const std::string_view part : {data, data_1})
        if (!part.empty()) event += "_" + helper::Capitalize(part);
    return event;
}

std::string analytics_v3::without_blanks(std::string_view text) {
    std::string joined(text);
    std::replace(joined.begin(), joined.end(), ' ', '_');
    return joined;
}

} // namespace game
