#pragma once

#include <string>
#include <string_view>

/// The stored settings. Reads come from memory, and a key read as another type gives the fallback. Changes reach the
/// disk at the end of the frame, all or none, while a `SettingsFile` is open.
namespace engine::settings {

/// A stored number beyond the type's range reads as the nearest one within it.
int get_int(std::string_view key, int fallback = 0);
float get_float(std::string_view key, float fallback = 0);
std::string get_string(std::string_view key, std::string_view fallback = "");

void set_int(std::string_view key, int value);
/// A yes or no, stored as the whole number 1 or 0. Anything but 1 reads as no.
bool get_flag(std::string_view key);
void set_flag(std::string_view key, bool value);
/// Ignores a NaN.
void set_float(std::string_view key, float value);
void set_string(std::string_view key, std::string_view value);

bool has(std::string_view key);
void erase(std::string_view key);
void erase_all();

/// The value of any type as text, or nothing for a missing key.
std::string as_text(std::string_view key);

} // namespace engine::settings
