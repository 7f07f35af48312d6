#include "engine/render/raster_cache.h"

#include "engine/render/picture.h"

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
constexpr float longest_side = 4096;
// Every band reads the whole drawing again.
constexpr int pixels_per_band = 80000;
constexpr int most_bands = 8;

bool serves(const Raster& raster, Vec2 size) {
    const Vec2 ratio = size / raster.size;
    return !raster.sprite.picture().pixels.rgba.empty() ||
           (std::max(ratio.x, ratio.y) <= most_enlarging && std::min(ratio.x, ratio.y) >= 1 / most_shrinking);
}

int side_in_pixels(float wanted, bool repeats) {
    // OpenGL ES 2 repeats only textures whose sides are powers of two.
    return repeats ? static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::ceil(wanted / most_enlarging))))
                   : static_cast<int>(std::lround(wanted));
}

void premultiply(Pixmap& pixels) {
    for (std::size_t at = 0; at < pixels.rgba.size(); at += 4) {
        const int alpha = pixels.rgba[at + 3];
        for (std::size_t channel = at; alpha < 255 && channel < at + 3; ++channel)
            pixels.rgba[channel] = static_cast<std::uint8_t>((pixels.rgba[channel] * alpha + 127) / 255);
    }
}

/// Calls `job` with each number below `count`, on all processors.
void in_parallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) job(index);
    };
    std::vector<std::jthread> workers;
    while (workers.size() + 1 < std::min<std::size_t>(std::thread::hardware_concurrency(), count))
        workers.emplace_back(work);
    work();
}

/// Large pictures go in bands, so that no processor is left alone with one.
std::vector<Pixmap> rasterize_all(const std::vector<Raster*>& rasters) {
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
        const Pixmap& pixels = pixmaps.emplace_back(side_in_pixels(raster->size.x, raster->repeats),
                                                    side_in_pixels(raster->size.y, raster->repeats));
        const int rows = pixels.height / std::clamp(pixels.width * pixels.height / pixels_per_band, 1, most_bands) + 1;
        for (int row = 0; row < pixels.height; row += rows)
            bands.push_back({pixmaps.size() - 1, row, std::min(rows, pixels.height - row)});
    }
    in_parallel(bands.size(), [&](std::size_t index) {
        const auto& [raster, first_row, count] = bands[index];
        rasters[raster]->sprite.picture().rasterize(pixmaps[raster], first_row, count);
    });
    return pixmaps;
}

/// The rest of what needs no graphics context.
void prepare(Raster& raster, Pixmap& pixels) {
    raster.patches = find_patches(pixels);
    float opaque_share = 0;
    for (const Patch& patch : raster.patches)
        if (patch.kind != Patch::Kind::blended) opaque_share += patch.area.size().x * patch.area.size().y;
    raster.is_opaque = opaque_share > 0.9999f;
    raster.bottom_color = color_at(pixels, pixels.width / 2, pixels.height - 1);
    raster.bytes = pixels.rgba.size();
    premultiply(pixels);
}

} // namespace

const Raster* RasterCache::find(const Sprite& sprite, Vec2 size, bool repeats) {
    size = {std::clamp(size.x, 1.0f, longest_side), std::clamp(size.y, 1.0f, longest_side)};
    for (Raster& raster : rasters_) {
        if (raster.sprite != sprite || raster.repeats != repeats || !serves(raster, size)) continue;
        raster.last_used = frame_;
        return raster.texture ? &raster : nullptr;
    }
    Raster& missing = rasters_.emplace_back();
    missing.sprite = sprite;
    missing.size = size;
    missing.repeats = repeats;
    missing.last_used = frame_;
    return nullptr;
}

bool RasterCache::make_missing() {
    std::vector<Raster*> missing;
    for (Raster& raster : rasters_)
        if (!raster.texture) missing.push_back(&raster);
    if (missing.empty()) return false;

    const auto area = [](const Raster* raster) { return raster->size.x * raster->size.y; };
    std::sort(missing.begin(), missing.end(), [&](const Raster* a, const Raster* b) { return area(a) > area(b); });
    std::vector<Pixmap> pixels = rasterize_all(missing);
    in_parallel(missing.size(), [&](std::size_t job) { prepare(*missing[job], pixels[job]); });
    for (std::size_t job = 0; job < missing.size(); ++job)
        missing[job]->texture = std::make_unique<Texture>(std::exchange(pixels[job], {}), missing[job]->repeats);
    return true;
}

void RasterCache::end_frame(std::size_t budget_bytes) {
    std::size_t total = 0;
    for (const Raster& raster : rasters_) total += raster.bytes;
    while (total > budget_bytes) {
        const auto oldest = std::min_element(rasters_.begin(), rasters_.end(), [](const Raster& a, const Raster& b) {
            return a.last_used < b.last_used;
        });
        if (oldest->last_used == frame_) break;
        total -= oldest->bytes;
        rasters_.erase(oldest);
    }
    ++frame_;
}

} // namespace engine
