#pragma once

#include "engine/base/math.h"

#include <optional>
#include <string_view>

namespace engine {

/// Reads "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> parse_color(std::string_view hex);

} // namespace engine
