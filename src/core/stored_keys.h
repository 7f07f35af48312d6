#pragma once

#include <string>

/// The stored settings that more than one class reads or writes.
namespace game::stored_keys {

constexpr const char* selected_level = "SelectedLevel";
constexpr const char* selected_car = "SelectedCar";
constexpr const char* music_volume = "MusicVolume";
constexpr const char* engine_volume = "EngineVolume";

/// Followed by a map's index; the same names the map's race scene.
constexpr const char* level_prefix = "Level";
/// These are followed by a vehicle's index.
constexpr const char* car_prefix = "Car";
constexpr const char* engine_prefix = "Engine";
constexpr const char* speed_prefix = "Speed";
constexpr const char* suspension_prefix = "Suspension";
constexpr const char* fuel_prefix = "Fuel";

inline std::string indexed(const char* prefix, int index) {
    return prefix + std::to_string(index);
}

inline std::string best_distance(int map) {
    return indexed("BestDistance", map);
}

} // namespace game::stored_keys
