#pragma once

#include <string>
#include <string_view>

namespace engine {

/// As many characters as a line of the box holds, and as many lines as a player reads at a glance.
constexpr int error_box_columns = 64;
constexpr int error_box_lines = 8;

/// `message` as a box shows it: broken into lines of at most `error_box_columns` characters, between words where it
/// can be, its own line breaks kept, and cut after `error_box_lines` lines with an ellipsis where something is left
/// out.
std::string error_box_text(std::string_view message);

/// Tells the player, in a box that waits for them, why the program cannot go on, and returns once they close it. The
/// box is drawn by a process of its own that ends with this one, however this one ends, and a request to stop this one
/// (a termination, an interrupt or a hang-up) ends it meanwhile. Does nothing where there is no display to show it on.
void show_error_box(const std::string& title, const std::string& message);

/// A program that calls this first thing draws the boxes of `show_error_box`. It returns whether this run was one, and
/// is over.
bool run_as_error_box(int argc, char** argv);

} // namespace engine
