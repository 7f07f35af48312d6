#pragma once

#include "engine/render/gpu.h"

#include <list>
#include <map>

namespace engine {

/// The glyphs drawn so far, white, packed into a few textures.
class GlyphAtlas {
public:
    struct Glyph {
        /// Null for a glyph with nothing to draw.
        const Texture* texture = nullptr;
        Rect uv;
        /// In pixels from the pen.
        Rect area;
    };

    /// `stroke` widens the glyph by that many pixels on every side.
    const Glyph& find(char32_t character, int pixel_size, float stroke);
    /// Starts afresh once too many sizes have piled up. Call it between frames.
    void trim();

private:
    Glyph pack(char32_t character, int pixel_size, float stroke);

    std::list<Texture> pages_;
    std::map<std::tuple<char32_t, int, float>, Glyph> glyphs_;
    /// The last page is filled in rows.
    int pen_x_ = 0;
    int row_top_ = 0;
    int row_bottom_ = 0;
};

} // namespace engine
