#pragma once

#include "engine/render/gpu.h"
#include "engine/render/patches.h"
#include "engine/render/sprite.h"

#include <list>

namespace engine {

/// A sprite at one size.
struct Raster {
    Sprite sprite;
    /// The size in pixels that was asked for.
    Vec2 size;
    bool repeats = false;

    /// Null until it has been made.
    std::unique_ptr<Texture> texture;
    std::vector<Patch> patches;
    bool is_opaque = false;
    Color bottom_color;
    std::size_t bytes = 0;
    std::uint64_t last_used = 0;
};

/// Keeps the rasters that are in use, and as many others as a budget allows.
class RasterCache {
public:
    /// A raster close to `size` pixels. Null when there is none yet: it is then made by `make_missing`.
    const Raster* find(const Sprite& sprite, Vec2 size, bool repeats);
    /// Rasterises on all processors. Returns whether anything was missing.
    bool make_missing();
    void end_frame(std::size_t budget_bytes);
    void clear() { rasters_.clear(); }

private:
    std::list<Raster> rasters_;
    std::uint64_t frame_ = 0;
};

} // namespace engine
