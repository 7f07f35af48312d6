#pragma once

#include "app/game.h"

#include <functional>

namespace game {

/// An option of one program only. A name without dashes is a positional argument.
struct ExtraOption {
    std::string name;
    std::string value_name;
    std::string help;
    /// Returns false for a value that will not do.
    std::function<bool(const std::string&)> take;
};

/// The whole of a `main`: reads the game's options and `extras`, then calls `body`. A bad option or an `Error` ends in
/// one line on standard error and a failure status. For an `Error`, `tell_player` is given its reason once that line
/// is written.
int run_program(const char* name, const char* description, int argc, char** argv,
                const std::vector<ExtraOption>& extras, const std::function<void(GameOptions)>& body,
                const std::function<void(const std::string& reason)>& tell_player = {});

} // namespace game
