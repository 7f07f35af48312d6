#pragma once

#include <cstdint>
#include <vector>

/// The game's typeface, with a second one for the scripts that it lacks. Both come from the system.
namespace engine::fonts {

/// How much of each pixel a glyph covers, top row first.
struct Coverage {
    int width = 0;
    int height = 0;
    /// Of the top left pixel, from the pen on the baseline, with y up.
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> values;

    /// Grown by `radius` pixels on every side, with round corners.
    Coverage widened(float radius) const;
};

bool has_glyph(char32_t character);
/// From this character's pen position to the next one's, in font sizes. `next` is 0 at the end of a line.
float advance(char32_t character, char32_t next);
Coverage render(char32_t character, int pixel_size);

} // namespace engine::fonts
