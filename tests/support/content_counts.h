#pragma once

#include <string>
#include <vector>

namespace game {

// Read from the content's files before any engine runs, so that each map and each vehicle can have tests of its own.

/// The race scenes, `Level0` onwards.
int maps_in_content();
/// The paths of the start point's cars' templates.
std::vector<std::string> vehicles_in_content_list();
/// How many those are.
int vehicles_in_content();

} // namespace game
