#pragma once

#include "playtest/playtest.h"

namespace game {

/// What a player looking for a target finds.
struct Sighting {
    engine::Vec2 center;
    /// Why it cannot be touched, as in "is out of sight". Empty when it can.
    std::string problem;
};

/// Of several that match, the topmost that can be touched.
Sighting look_for(const Target& target);
std::vector<std::string> visible_texts();
/// `label`, or one of its lines, is exactly `text`.
bool reads(std::string_view label, std::string_view text);

} // namespace game
