#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <variant>

namespace engine {

using SettingValue = std::variant<std::int64_t, double, std::string>;
using SettingMap = std::map<std::string, SettingValue, std::less<>>;

/// The memory behind `settings`, which `SettingsFile` fills and stores.
struct SettingValues {
    SettingMap values;
    /// The keys set or erased since the last successful commit.
    std::set<std::string, std::less<>> changed;

    static SettingValues& get();
    void mark_all_changed();
};

} // namespace engine
