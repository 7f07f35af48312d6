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
    /// `paint` may be called more than once for a frame.
    explicit Renderer(std::function<void(Painter&)> paint) : paint_(std::move(paint)) {}

    void draw();
    Pixmap capture();
    /// Has the pictures that `paint` asks for made on spare threads, for frames to come.
    void foresee(const std::function<void(Painter&)>& paint);

private:
    void build_list();

    std::function<void(Painter&)> paint_;
    Gpu gpu_;
    RasterCache rasters_;
    GlyphAtlas glyphs_;
    std::vector<Shape> shapes_;
    Occlusion occlusion_;
    DrawList list_;
};

} // namespace engine
