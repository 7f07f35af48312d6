#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/render/text_layout.h"

#include <span>

namespace engine {

class GlyphAtlas;
class RasterCache;
struct Raster;

/// Turns what is to be shown into shapes, from back to front. A `transform` leads to screen pixels with y up.
class Painter {
public:
    struct TextStyle {
        /// Where each line's spare width goes: 0 aligns left, 1 right.
        float alignment = 0.5f;
        /// Pixels per unit to rasterise for.
        float density = 1;
        /// In font sizes.
        float stroke = 0;
        Color color;
    };

    static constexpr Rect whole{{0, 0}, {1, 1}};

    /// A painter that only foresees draws nothing, and has the pictures that it is asked for made for later, unless
    /// `foresees_pictures` is false, and the glyphs of its texts made now while the atlas has room for them.
    Painter(std::vector<Shape>& shapes, RasterCache& rasters, GlyphAtlas& glyphs, Vec2 screen,
            bool only_foresees = false, bool foresees_pictures = true);

    bool only_foresees() const { return only_foresees_; }
    const Rect& clip() const { return clip_; }
    void set_clip(const Rect& clip) { clip_ = clip; }

    /// The sprite at about `pixels` in size. Null when it is not ready, and the frame will be painted again.
    /// With `turns`, the sprite turned that many ways, as `Picture::rasterize` lays them out.
    const Raster* raster(const Sprite& sprite, Vec2 pixels, bool repeats = false, int turns = 1);

    void fill(const Affine& transform, const Rect& area, Color color) { fill(transform, area, color, color); }
    void fill(const Affine& transform, const Rect& area, Color bottom, Color top);
    /// Shows the `part` of a picture, given in fractions of it, in `area`.
    void picture(const Raster& raster, const Affine& transform, const Rect& area, Color color,
                 const Rect& part = whole);
    /// In plain colour when `raster` is null. Each `uv` is in fractions of the picture from its lower left corner.
    void triangles(const Raster* raster, std::span<const Vertex> vertices);
    void text(const TextLayout& layout, const Affine& transform, const Rect& area, const TextStyle& style);

private:
    /// Corners from the lower left round, of the same colour along each side but the upright ones.
    void rectangle_of_triangles(const Raster* raster, bool is_blended, const std::array<Vertex, 4>& corners);
    void quad(const Texture* texture, bool is_blended, const Affine& transform, const Rect& area, const Rect& uv,
              Color bottom, Color top);

    std::vector<Shape>& shapes_;
    RasterCache& rasters_;
    GlyphAtlas& glyphs_;
    Rect clip_;
    bool only_foresees_;
    bool foresees_pictures_;
};

} // namespace engine
