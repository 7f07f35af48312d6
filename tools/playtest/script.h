#pragma once

#include "playtest/playtest.h"

#include <istream>

namespace game {

/// Runs commands, one a line; "#" begins a comment. The first that fails raises an `Error` with `name` and its line.
void run_script(Playtest& playtest, std::istream& script, const std::string& name);

} // namespace game
