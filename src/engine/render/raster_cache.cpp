#include "engine/render/raster_cache.h"

#include "engine/render/picture.h"

#include <atomic>
#include <bit>
#include <thread>
#include <utility>

namespace engine {
namespace {

// A raster serves while it is neither blurred by enlarging nor ragged by shrinking.
constexpr float most_enlarging = 1.15f;
constexpr float most_shrinking = 1.7f;
constexpr float longest_side = 4096;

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

/// Everything about a raster that needs no graphics context.
Pixmap prepare(Raster& raster) {
    Pixmap pixels = raster.sprite.picture().rasterize(side_in_pixels(raster.size.x, raster.repeats),
                                                      side_in_pixels(raster.size.y, raster.repeats));
    raster.patches = find_patches(pixels);
    float opaque_share = 0;
    for (const Patch& patch : raster.patches)
        if (patch.kind != Patch::Kind::blended) opaque_share += patch.area.size().x * patch.area.size().y;
    raster.is_opaque = opaque_share > 0.9999f;
    raster.bottom_color = color_at(pixels, pixels.width / 2, pixels.height - 1);
    raster.bytes = pixels.rgba.size();
    premultiply(pixels);
    return pixels;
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
    std::vector<Pixmap> pixels(missing.size());
    {
        std::atomic<std::size_t> next = 0;
        const auto work = [&] {
            for (std::size_t job = next++; job < missing.size(); job = next++) pixels[job] = prepare(*missing[job]);
        };
        std::vector<std::jthread> workers;
        while (workers.size() + 1 < std::min<std::size_t>(std::thread::hardware_concurrency(), missing.size()))
            workers.emplace_back(work);
        work();
    }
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
