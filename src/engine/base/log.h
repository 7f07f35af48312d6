#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

/// Shown only after `show_debug(true)`.
void debug(std::string_view line);
void warning(std::string_view line);
/// A fault of the program or its content. Tests and playtest fail on any.
void error(std::string_view line);
/// A warning that the player should also see on the screen.
void notice(std::string_view line);

void show_debug(bool shown);
/// The errors logged since the last call.
std::vector<std::string> take_errors();
/// The notices logged since the last call.
std::vector<std::string> take_notices();

} // namespace engine::log
