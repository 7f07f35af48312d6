#pragma once

#include "engine/render/glyph_atlas.h"
#include "engine/render/occlusion.h"
#include "engine/render/raster_cache.h"

#include <functional>

namespace engine {

class Painter;

/// Draws frames with the graphics context that is current when it is made.
class Renderer {
public:
    /// `paint` may be called more than once for a frame. Every few frames, `paint_ahead` paints for a painter that
    /// only foresees what may be shown before long.
    explicit Renderer(std::function<void(Painter&)> paint, std::function<void(Painter&)> paint_ahead = {})
        : paint_(std::move(paint)), paint_ahead_(std::move(paint_ahead)) {}

    void draw();
    Pixmap capture();
    /// Has the pictures that `paint` asks for made on spare threads, for frames to come, unless what has been made
    /// ahead and not shown yet already takes a good share of the memory that pictures may have.
    void foresee(const std::function<void(Painter&)>& paint);
    std::uint64_t held_up_frames() const { return rasters_.held_up_frames(); }
    /// For tests.
    std::uint64_t glyphs_made_for_tests() const { return glyphs_.made_for_tests(); }
    /// A new scene: what the last one foresaw and never showed is kept no longer than what it showed.
    void begin_scene() { rasters_.forget_awaited(); }

private:
    void build_list();
    void paint_ahead(const std::function<void(Painter&)>& paint, bool foresees_pictures = true);

    std::function<void(Painter&)> paint_;
    std::function<void(Painter&)> paint_ahead_;
    std::uint64_t lists_built_ = 0;
    Gpu gpu_;
    RasterCache rasters_;
    GlyphAtlas glyphs_;
    std::vector<Shape> shapes_;
    Occlusion occlusion_;
    DrawList list_;
};

} // namespace engine
