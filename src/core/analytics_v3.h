#pragma once

#include <string>
#include <string_view>

namespace game {

/// Names what the player does. No analytics service is connected, so the names go nowhere.
struct analytics_v3 {
    static void log(std::string_view name, std::string_view data = "", std::string_view data_1 = "");
    /// The name and each part that is not empty, capitalised and joined by "_".
    static std::string event_name(std::string_view name, std::string_view data, std::string_view data_1);
    /// With "_" for every blank.
    static std::string without_blanks(std::string_view text);
};

} // namespace game
