#pragma once

namespace game {

// Read from the content's files before any engine runs, so that each map and each vehicle can have tests of its own.

/// The race scenes, `Level0` onwards.
int maps_in_content();
/// The start point's cars.
int vehicles_in_content();

} // namespace game
