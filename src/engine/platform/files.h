#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Gives the file at `path` these contents, whole or not at all: they go to a new file beside it, which then takes its
/// name. A symbolic link of that name is replaced, never written through, and what is neither a file nor a link is
/// left alone. False when it could not be done, and then nothing there has changed.
[[nodiscard]] bool replace_file(const std::string& path, std::string_view contents);

/// Removes the new files that `replace_file` left in `folder` when the process was killed before it could give them
/// their names. Only regular files named as it names them go, and nothing is followed: not a link, nor a folder. Call
/// it only while no other process may be replacing a file there.
void remove_unfinished_replacements(const std::string& folder);

/// The first line of the regular file at `path`, without its end. None when there is nothing of that name, when it is
/// a link or anything else than a regular file (a pipe or a device is neither waited on nor read), when it cannot be
/// read, and when that line is longer than `longest` bytes, of which no more than one further is read.
std::optional<std::string> read_first_line(const std::string& path, std::size_t longest);

} // namespace engine
