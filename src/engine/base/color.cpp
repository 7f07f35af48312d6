#include "engine/base/color.h"

#include <charconv>
#include <cstdint>

namespace engine {

std::optional<Color> parse_color(std::string_view hex) {
    if (!hex.starts_with('#') || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = hex.data() + hex.size();
    if (std::from_chars(hex.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    if (hex.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

} // namespace engine
