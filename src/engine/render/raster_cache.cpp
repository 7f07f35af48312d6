#include "engine/render/raster_cache.h"

#include "engine/render/picture.h"

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <bit>
#include <functional>
#include <thread>
#include <utility>

namespace engine {
namespace {

// A raster serves while it is neither blurred by enlarging nor ragged by shrinking.
constexpr float most_enlarging = 1.15f;
constexpr float most_shrinking = 1.7f;
// Once it is enlarged or shrunk past these, one at the size now shown is made on spare threads, to be ready before this
// one stops serving: a camera that draws back shrinks all of the world at once, and would otherwise hold up a frame.
constexpr float enlarging_to_foresee = 1.07f;
constexpr float shrinking_to_foresee = 1.3f;
constexpr float longest_side = 4096;
// Every band reads the whole drawing again, but for the turns of a sheet that it does not cross.
constexpr int pixels_per_band = 80000;
constexpr int most_bands = 8;
// Foreseen rasters go to the graphics card a few at a time, so that no frame takes much longer for them: a software
// driver takes a few milliseconds for each megabyte.
constexpr std::size_t bytes_to_upload_a_frame = 1 << 20;
// Above the drawing's threads, so that frames keep their pace while pictures are made for later.
constexpr int background_niceness = 10;

bool is_of_fixed_pixels(const Raster& raster) {
    return !raster.sprite.picture().pixels.rgba.empty();
}

bool serves(const Raster& raster, Vec2 size, float enlarging = most_enlarging, float shrinking = most_shrinking) {
    const Vec2 ratio = size / raster.size;
    return is_of_fixed_pixels(raster) ||
           (std::max(ratio.x, ratio.y) <= enlarging && std::min(ratio.x, ratio.y) >= 1 / shrinking);
}

/// How far a raster is from `size`, by its ratio along either side: the least is the sharpest.
float stretch(const Raster& raster, Vec2 size) {
    if (is_of_fixed_pixels(raster)) return 0;
    const Vec2 ratio = size / raster.size;
    return std::max(std::abs(std::log(ratio.x)), std::abs(std::log(ratio.y)));
}

int side_in_pixels(float wanted, bool repeats) {
    // OpenGL ES 2 repeats only textures whose sides are powers of two.
    return repeats ? static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::ceil(wanted / most_enlarging))))
                   : static_cast<int>(std::lround(wanted));
}

/// A grid of cells that each hold a picture of `size` at any angle, with a pixel to spare on either side.
Pixmap turned_sides(Vec2 size, int turns) {
    const int cell = static_cast<int>(std::ceil(size.length())) + 2;
    return {Picture::turn_columns(turns) * cell, Picture::turn_rows(turns) * cell};
}

void premultiply(Pixmap& pixels) {
    for (std::size_t at = 0; at < pixels.rgba.size(); at += 4) {
        const int alpha = pixels.rgba[at + 3];
        for (std::size_t channel = at; alpha < 255 && channel < at + 3; ++channel)
            pixels.rgba[channel] = static_cast<std::uint8_t>((pixels.rgba[channel] * alpha + 127) / 255);
    }
}

/// Calls `job` with each number below `count`, on as many threads as `threads`, the calling one among them.
void in_parallel(std::size_t count, std::size_t threads, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) job(index);
    };
    std::vector<std::jthread> workers;
    while (workers.size() + 1 < std::min(threads, count)) workers.emplace_back(work);
    work();
}

std::size_t all_threads() {
    return std::max(1u, std::thread::hardware_concurrency());
}

/// Large pictures go in bands, so that no processor is left alone with one.
std::vector<Pixmap> rasterize_all(const std::vector<Raster*>& rasters, std::size_t threads) {
    struct Band {
        std::size_t raster;
        int first_row;
        int count;
    };
    std::vector<Pixmap> pixmaps;
    std::vector<Band> bands;
    for (const Raster* raster : rasters) {
        const Picture& picture = raster->sprite.picture();
        if (picture.drawing.empty()) {
            pixmaps.push_back(picture.pixels);
            continue;
        }
        const Pixmap& pixels = raster->turns > 1
                                   ? pixmaps.emplace_back(turned_sides(raster->size, raster->turns))
                                   : pixmaps.emplace_back(side_in_pixels(raster->size.x, raster->repeats),
                                                          side_in_pixels(raster->size.y, raster->repeats));
        int rows = pixels.height / std::clamp(pixels.width * pixels.height / pixels_per_band, 1, most_bands) + 1;
        // A sheet of turns goes in whole rows of cells, each band reading only the turns in its own: as many bands as
        // there are rows, up to the most.
        if (raster->turns > 1) {
            const int cell_rows = Picture::turn_rows(raster->turns);
            const int cell = pixels.height / cell_rows;
            rows = cell * ((cell_rows + most_bands - 1) / most_bands);
        }
        for (int row = 0; row < pixels.height; row += rows)
            bands.push_back({pixmaps.size() - 1, row, std::min(rows, pixels.height - row)});
    }
    in_parallel(bands.size(), threads, [&](std::size_t index) {
        const auto& [raster, first_row, count] = bands[index];
        rasters[raster]->sprite.picture().rasterize(pixmaps[raster], first_row, count, rasters[raster]->turns);
    });
    return pixmaps;
}

/// The rest of what needs no graphics context.
RasterPixels prepare(Pixmap pixels) {
    RasterPixels made;
    made.patches = find_patches(pixels);
    float opaque_share = 0;
    for (const Patch& patch : made.patches)
        if (patch.kind != Patch::Kind::blended) opaque_share += patch.area.size().x * patch.area.size().y;
    made.is_opaque = opaque_share > 0.9999f;
    made.bottom_color = color_at(pixels, pixels.width / 2, pixels.height - 1);
    premultiply(pixels);
    made.pixels = std::move(pixels);
    return made;
}

/// The largest first, so that they do not hold up the rest.
void sort_by_area(std::vector<Raster*>& rasters) {
    const auto area = [](const Raster* raster) { return raster->size.x * raster->size.y; };
    std::sort(rasters.begin(), rasters.end(), [&](const Raster* a, const Raster* b) { return area(a) > area(b); });
}

/// In the order of `rasters`. It reads only what they were asked with, so that it may run beside the frames.
std::vector<RasterPixels> make_all(const std::vector<Raster*>& rasters, std::size_t threads) {
    std::vector<Pixmap> pixels = rasterize_all(rasters, threads);
    std::vector<RasterPixels> made(rasters.size());
    in_parallel(rasters.size(), threads, [&](std::size_t job) { made[job] = prepare(std::move(pixels[job])); });
    return made;
}

} // namespace

Raster& RasterCache::add(const Sprite& sprite, Vec2 size, bool repeats, int turns) {
    Raster& raster = rasters_.emplace_back();
    raster.sprite = sprite;
    raster.size = size;
    raster.repeats = repeats;
    raster.turns = turns;
    return raster;
}

const Raster* RasterCache::find(const Sprite& sprite, Vec2 size, bool repeats, int turns) {
    size = {std::clamp(size.x, 1.0f, longest_side), std::clamp(size.y, 1.0f, longest_side)};
    // The sharpest of those made. One still to be made is waited for only when none of them serves.
    Raster* sharpest = nullptr;
    float least_stretch = 0;
    Raster* unmade = nullptr;
    for (Raster& raster : rasters_) {
        if (raster.sprite != sprite || raster.repeats != repeats || raster.turns != turns || !serves(raster, size))
            continue;
        if (!raster.texture) {
            unmade = unmade ? unmade : &raster;
        } else if (const float off = stretch(raster, size); !sharpest || off < least_stretch) {
            sharpest = &raster;
            least_stretch = off;
        }
    }
    Raster& chosen = sharpest ? *sharpest : unmade ? *unmade : add(sprite, size, repeats, turns);
    chosen.last_used = frame_;
    chosen.is_awaited = false;
    if (sharpest && !serves(*sharpest, size, enlarging_to_foresee, shrinking_to_foresee))
        foresee(sprite, size, repeats, turns);
    return sharpest;
}

void RasterCache::foresee(const Sprite& sprite, Vec2 size, bool repeats, int turns) {
    size = {std::clamp(size.x, 1.0f, longest_side), std::clamp(size.y, 1.0f, longest_side)};
    for (Raster& raster : rasters_)
        if (raster.sprite == sprite && raster.repeats == repeats && raster.turns == turns &&
            serves(raster, size, enlarging_to_foresee, shrinking_to_foresee)) {
            // Made before, perhaps for another scene, and awaited again unless it is on the screen.
            if (raster.texture && raster.last_used != frame_) raster.is_awaited = true;
            return;
        }
    add(sprite, size, repeats, turns).is_foreseen = true;
    is_any_foreseen_ = true;
}

void RasterCache::finish(Raster& raster, RasterPixels& made) {
    raster.patches = std::move(made.patches);
    raster.content = {};
    for (std::size_t index = 0; index < raster.patches.size(); ++index) {
        const Rect& area = raster.patches[index].area;
        raster.content = index == 0 ? area : raster.content.including(area);
    }
    raster.is_opaque = made.is_opaque;
    raster.bottom_color = made.bottom_color;
    raster.bytes = made.pixels.rgba.size();
    raster.texture = std::make_unique<Texture>(std::move(made.pixels), raster.repeats);
    raster.is_foreseen = false;
}

void RasterCache::take_made() {
    if (!making_.valid()) return;
    std::vector<RasterPixels> made = making_.get();
    for (std::size_t job = 0; job < made.size(); ++job) made_.emplace_back(in_making_[job], std::move(made[job]));
    in_making_.clear();
}

void RasterCache::count_hold_up() {
    if (last_held_up_ == frame_) return;
    ++held_up_frames_;
    last_held_up_ = frame_;
}

bool RasterCache::make_missing() {
    const auto is_needed = [this](const Raster* raster) { return raster->last_used == frame_; };
    bool is_any_made = false;
    std::erase_if(made_, [&](auto& made) {
        if (!is_needed(made.first)) return false;
        made.first->is_in_batch = false;
        if (!made.first->texture) {
            finish(*made.first, made.second);
            is_any_made = true;
        }
        return true;
    });

    // A foreseen raster that is needed before it has been made is made now, like any other, rather than waited for:
    // the spare threads may have much else to make before it.
    std::vector<Raster*> missing;
    for (Raster& raster : rasters_)
        if (!raster.texture && (!raster.is_foreseen || is_needed(&raster))) missing.push_back(&raster);
    if (missing.empty()) return is_any_made;
    count_hold_up();
    sort_by_area(missing);
    // Room is made first, so that what a new scene shows does not come on top of all that the last one left.
    std::size_t coming = 0;
    for (const Raster* raster : missing)
        coming += static_cast<std::size_t>(side_in_pixels(raster->size.x, raster->repeats)) *
                  static_cast<std::size_t>(side_in_pixels(raster->size.y, raster->repeats)) * 4;
    drop_out_of_use(budget_bytes_ - std::min(coming, budget_bytes_));
    std::vector<RasterPixels> made = make_all(missing, all_threads());
    for (std::size_t job = 0; job < missing.size(); ++job) finish(*missing[job], made[job]);
    return true;
}

void RasterCache::make_foreseen(bool awaits_batch) {
    using namespace std::chrono_literals;
    if (making_.valid() && (awaits_batch || making_.wait_for(0s) == std::future_status::ready)) take_made();
    std::size_t uploaded = 0;
    while (!made_.empty() && uploaded < bytes_to_upload_a_frame) {
        auto& [raster, made] = made_.back();
        raster->is_in_batch = false;
        // Unless it was needed sooner, and made then.
        if (!raster->texture) {
            uploaded += made.pixels.rgba.size();
            finish(*raster, made);
            raster->last_used = frame_;
            raster->is_awaited = true;
        }
        made_.pop_back();
    }
    if (making_.valid() || !made_.empty() || !std::exchange(is_any_foreseen_, false)) return;

    for (Raster& raster : rasters_)
        if (raster.is_foreseen) {
            raster.is_in_batch = true;
            in_making_.push_back(&raster);
        }
    if (in_making_.empty()) return;
    sort_by_area(in_making_);
    // Half the processors, and the other half left to the drawing.
    making_ = std::async(std::launch::async, [rasters = in_making_] {
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), background_niceness);
        return make_all(rasters, std::max<std::size_t>(all_threads() / 2, 1));
    });
}

void RasterCache::drop_out_of_use(std::size_t budget_bytes) {
    std::size_t total = 0;
    for (const Raster& raster : rasters_) total += raster.bytes;
    // Those drawn in this frame stay, and so do foreseen rasters until they are made, and those in a batch of the
    // spare threads, which it points to. Of the rest, those made ahead and not drawn yet go last: what was
    // foreseen at the start of a race for its pause dialog would otherwise be gone by the first pause.
    enum Rank { drawn, awaited, kept };
    const auto rank = [this](const Raster& raster) {
        if (raster.is_foreseen || raster.is_in_batch || raster.last_used == frame_) return kept;
        return raster.is_awaited ? awaited : drawn;
    };
    while (total > budget_bytes) {
        const auto first = std::min_element(rasters_.begin(), rasters_.end(), [&](const Raster& a, const Raster& b) {
            return std::pair(rank(a), a.last_used) < std::pair(rank(b), b.last_used);
        });
        if (rank(*first) == kept) break;
        total -= first->bytes;
        rasters_.erase(first);
    }
}

bool RasterCache::has_room_ahead(std::size_t reserve) const {
    // Those drawn in the last frame, and those made ahead and not drawn since, or still to be made.
    std::size_t total = 0;
    for (const Raster& raster : rasters_) {
        if (raster.is_awaited || raster.last_used + 1 >= frame_) total += raster.bytes;
        if (raster.is_foreseen)
            total += static_cast<std::size_t>(side_in_pixels(raster.size.x, raster.repeats)) *
                     static_cast<std::size_t>(side_in_pixels(raster.size.y, raster.repeats)) * 4;
    }
    return total + reserve < budget_bytes_;
}

void RasterCache::forget_awaited() {
    for (Raster& raster : rasters_) raster.is_awaited = false;
}

void RasterCache::end_frame(std::size_t budget_bytes) {
    budget_bytes_ = budget_bytes;
    drop_out_of_use(budget_bytes);
    ++frame_;
}

} // namespace engine
