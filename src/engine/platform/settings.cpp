/*
 * Keeps the settings in one store in memory, shared by the whole process, and notes which keys
 * differ from what was last saved. Getters look a key up by its stored type, while setters and
 * erasures change the map and record the key as changed. A key that is recorded but no longer in
 * the map is how the database writer knows to delete its row.
 */
#include "engine/platform/settings.h"

#include "engine/base/log.h"
#include "engine/platform/setting_values.h"
#include "engine/platform/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

SettingValues& SettingValues::get() {
    static SettingValues instance;
    return instance;
}

// Adds to the marks already there, so keys erased earlier are still deleted on the next write.
void SettingValues::mark_all_changed() {
    for (const auto& entry : values) changed.insert(entry.first);
}

namespace settings {
namespace {

// Null both for a missing key and for one stored as another type. The pointer leads into the map,
// so it holds only until that entry is replaced or erased.
template <class Stored>
const Stored* find(std::string_view key) {
    const SettingMap& values = SettingValues::get().values;
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<Stored>(&found->second);
}

template <class Stored>
void set(std::string_view key, Stored value) {
    // Storing an equal value again marks nothing, so it causes no write. The same key with another
    // type counts as a change.
    if (const auto* present = find<Stored>(key); present && *present == value) return;
    SettingValues& store = SettingValues::get();
    store.values.insert_or_assign(std::string(key), std::move(value));
    store.changed.emplace(key);
}

template <class Narrow, class Wide>
Narrow saturated(Wide value) {
    using Limits = std::numeric_limits<Narrow>;
    // A stored 5000000000 reads as the int 2147483647. The lower bound is lowest(), since min() of
    // a float is its smallest positive value.
    return static_cast<Narrow>(std::clamp<Wide>(value, Limits::lowest(), Limits::max()));
}

} // namespace

int get_int(std::string_view key, int fallback) {
    const auto* value = find<std::int64_t>(key);
    return value ? saturated<int>(*value) : fallback;
}

float get_float(std::string_view key, float fallback) {
    const auto* value = find<double>(key);
    return value ? saturated<float>(*value) : fallback;
}

std::string get_string(std::string_view key, std::string_view fallback) {
    const auto* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void set_int(std::string_view key, int value) {
    set<std::int64_t>(key, value);
}

bool get_flag(std::string_view key) {
    return get_int(key) == 1;
}

void set_flag(std::string_view key, bool value) {
    set_int(key, value ? 1 : 0);
}

void set_float(std::string_view key, float value) {
    // One bad sum must not wipe out a balance.
    if (std::isnan(value)) return log::warning(fmt::format("\"{}\" keeps its value: the new one is not a number", key));
    set<double>(key, saturated<float>(value));
}

void set_string(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

bool has(std::string_view key) {
    return SettingValues::get().values.contains(key);
}

void erase(std::string_view key) {
    SettingValues& store = SettingValues::get();
    const auto found = store.values.find(key);
    if (found == store.values.end()) return;
    // Marked before the entry goes, because the key may be a view of the very name that erasing
    // frees.
    store.changed.emplace(key);
    store.values.erase(found);
}

void erase_all() {
    SettingValues& store = SettingValues::get();
    // The names come from the map, so they must be marked before it is cleared.
    store.mark_all_changed();
    store.values.clear();
}

std::string as_text(std::string_view key) {
    if (const auto* integer = find<std::int64_t>(key)) return std::to_string(*integer);
    if (find<double>(key)) return general_text(get_float(key));
    return get_string(key);
}

} // namespace settings
} // namespace engine
