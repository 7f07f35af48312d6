#pragma once

#include "engine/render/gpu.h"
#include "engine/render/patches.h"
#include "engine/render/sprite.h"

#include <future>
#include <list>

namespace engine {

/// A sprite at one size.
struct Raster {
    Sprite sprite;
    /// The size in pixels that was asked for.
    Vec2 size;
    bool repeats = false;
    /// Above one, the sprite turned that many ways, as `Picture::rasterize` lays them out.
    int turns = 1;

    /// Null until it has been made.
    std::unique_ptr<Texture> texture;
    std::vector<Patch> patches;
    /// Around all that is not clear, in fractions of the picture from its lower left corner.
    Rect content;
    bool is_opaque = false;
    Color bottom_color;
    std::size_t bytes = 0;
    /// The frame that last drew it, or 0 for one that is foreseen and not made yet.
    std::uint64_t last_used = 0;
    /// Foreseen, and not made yet: it is made on spare threads.
    bool is_foreseen = false;
    /// Made ahead for this scene and not drawn yet, such as a dialog's: it goes for the budget only after those drawn.
    bool is_awaited = false;
    /// In the batch that the spare threads are making, or that they have made and is not handed over yet.
    bool is_in_batch = false;
};

/// A raster's pixels and all else about it that needs no graphics context.
struct RasterPixels {
    Pixmap pixels;
    std::vector<Patch> patches;
    bool is_opaque = false;
    Color bottom_color;
};

/// Keeps the rasters that are in use, and as many others as a budget allows.
class RasterCache {
public:
    /// The sharpest raster close to `size` pixels. Null when there is none yet: it is then made by `make_missing`.
    /// When the one found is far from `size`, one at `size` is foreseen.
    const Raster* find(const Sprite& sprite, Vec2 size, bool repeats, int turns = 1);
    /// Has a raster that is about to be needed made on spare threads, unless there is one near enough to `size`.
    void foresee(const Sprite& sprite, Vec2 size, bool repeats, int turns = 1);
    /// Rasterises on all processors. Returns whether anything was missing.
    bool make_missing();
    /// The frames so far that waited for a raster to be made.
    std::uint64_t held_up_frames() const { return held_up_frames_; }
    /// Starts making what was foreseen, and hands a few of the rasters made to the graphics card. With
    /// `awaits_batch`, the batch that the spare threads are making is waited for first.
    void make_foreseen(bool awaits_batch = false);
    void end_frame(std::size_t budget_bytes);
    /// From now on, what was made ahead and not drawn goes for the budget like what was drawn at that time.
    void forget_awaited();
    /// Whether what is on the screen and what has been made ahead for later, or is to be, leave room in the budget
    /// beyond `reserve` bytes.
    bool has_room_ahead(std::size_t reserve) const;

private:
    Raster& add(const Sprite& sprite, Vec2 size, bool repeats, int turns);
    /// Drops the rasters that were not used in this frame, the oldest first and those awaited last, until the rest
    /// fit in the budget.
    void drop_out_of_use(std::size_t budget_bytes);
    static void finish(Raster& raster, RasterPixels& made);
    /// Takes the batch that the spare threads have made.
    void take_made();
    void count_hold_up();

    std::list<Raster> rasters_;
    /// From 1, so that no raster was last used in the frame that is none.
    std::uint64_t frame_ = 1;
    std::uint64_t held_up_frames_ = 0;
    std::uint64_t last_held_up_ = 0;
    std::size_t budget_bytes_ = 0;
    std::vector<Raster*> in_making_;
    /// Something has been foreseen since the last batch was started.
    bool is_any_foreseen_ = false;
    std::future<std::vector<RasterPixels>> making_;
    std::vector<std::pair<Raster*, RasterPixels>> made_;
};

} // namespace engine
