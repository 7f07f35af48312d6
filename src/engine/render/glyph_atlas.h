#pragma once

#include "engine/render/fonts.h"
#include "engine/render/gpu.h"

#include <list>
#include <map>
#include <vector>

namespace engine {

/// The glyphs drawn so far, packed into a few textures. A software driver draws a texture tinted at a fraction of the
/// speed of one as it is, so glyphs are kept in the few opaque colours that texts are drawn in, and white for the rest.
class GlyphAtlas {
public:
    struct Glyph {
        /// Null for a glyph with nothing to draw.
        const Texture* texture = nullptr;
        Rect uv;
        /// In pixels from the pen.
        Rect area;
    };

    /// The opaque colour to find glyphs in for a text drawn in `color`: that colour made opaque when it is one of the
    /// first few asked for opaque, else white. The glyphs are then tinted by what is left, which for the former is
    /// white at the text's opacity, so that a text that fades keeps the glyphs that it showed at first.
    Color color_for(Color color);
    /// `stroke` widens the glyph by that many pixels on every side. `color` is one that `color_for` gave.
    const Glyph& find(char32_t character, int pixel_size, float stroke, Color color);
    /// Starts afresh once too many sizes have piled up. Call it between frames.
    void trim();
    /// Whether glyphs made for later can still not lead `trim` to start afresh.
    bool has_room_ahead() const;
    /// For tests: how many glyphs have been made so far.
    std::uint64_t made_for_tests() const { return made_; }

private:
    /// Red, green and blue in bytes.
    using PackedColor = std::uint32_t;

    Glyph pack(char32_t character, int pixel_size, float stroke, Color color);

    std::list<Texture> pages_;
    std::map<std::tuple<char32_t, int, float, PackedColor>, Glyph> glyphs_;
    std::map<std::tuple<char32_t, int, float>, fonts::Coverage> coverages_;
    std::vector<PackedColor> colors_;
    /// The last page is filled in rows.
    int pen_x_ = 0;
    int row_top_ = 0;
    int row_bottom_ = 0;
    std::uint64_t made_ = 0;
};

} // namespace engine
