#pragma once

#include <string_view>

namespace game {

constexpr std::string_view ground_tag = "Ground";
/// The planks of a bridge.
constexpr std::string_view rope_tag = "rope2D";

constexpr bool is_road(std::string_view tag) {
    return tag == ground_tag || tag == rope_tag;
}

} // namespace game
