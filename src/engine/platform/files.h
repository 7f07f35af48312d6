#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Gives the file at `path` these contents, whole or not at all: they go to a new file beside it, which then takes its
/// name. A symbolic link of that name is replaced, never written through, and what is neither a file nor a link is
/// left alone. False when it could not be done, and then nothing there has changed.
[[nodiscard]] bool replace_file(const std::string& path, std::string_view contents);

} // namespace engine
