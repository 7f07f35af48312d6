#pragma once

#include "engine/base/math.h"

#include <string_view>
#include <vector>

namespace engine {

/// A text broken into lines. Widths and offsets are in font sizes, so it can be drawn at any scale.
struct TextLayout {
    static constexpr float line_height = 1.18f;
    /// From the middle of a line down to its baseline, which centres capitals.
    static constexpr float baseline_drop = 0.355f;

    struct Glyph {
        char32_t character = 0;
        float x = 0;
    };
    struct Line {
        std::vector<Glyph> glyphs;
        float width = 0;
    };

    std::vector<Line> lines;
    float font_size = 0;

    /// In the units of `font_size`.
    Vec2 extent() const;
};

/// Lays `text` out at `font_size`, or as much smaller as it takes to fit `box`. A side of 0 sets no limit.
TextLayout lay_out_text(std::string_view text, float font_size, Vec2 box, bool wrap);

/// Whether the fonts have a glyph for every character of `text`.
bool can_draw_text(std::string_view text);

} // namespace engine
