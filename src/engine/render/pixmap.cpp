/*
 * Converts between SDL surfaces, PNG data and tightly packed RGBA bytes, and cuts or enlarges such
 * pictures. Decoded images come in through `take_surface`, whatever their pixel format, while
 * `png` lends its own bytes to a surface for encoding.
 */
#include "engine/render/pixmap.h"

#include "engine/platform/files.h"
#include "engine/render/collector.h"
#include "engine/render/surface.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

} // namespace

// Owns `surface` from here on and frees it on every path. Null gives nothing, so callers can pass
// a loader's result unchecked.
std::optional<Pixmap> take_surface(SDL_Surface* surface) {
    Surface owned(surface, SDL_FreeSurface);
    if (owned && owned->format->format != SDL_PIXELFORMAT_RGBA32)
        owned.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!owned) return std::nullopt;

    Pixmap pixmap(owned->w, owned->h);
    const auto* row = static_cast<const std::uint8_t*>(owned->pixels);
    // SDL may pad its rows, so the source advances by `pitch` while the copy takes just the
    // pixels.
    for (int y = 0; y < pixmap.height && pixmap.width > 0; ++y, row += owned->pitch)
        std::copy_n(row, pixmap.width * 4, pixmap.at(0, y));
    return pixmap;
}

// `offset` reads `width`, which is set by then because it is declared before `rgba`. The bytes
// start at zero, which is clear.
Pixmap::Pixmap(int columns, int rows) : width(columns), height(rows), rgba(offset(0, rows)) {}

Pixmap Pixmap::cropped(int x, int y, int columns, int rows) const {
    Pixmap block(columns, rows);
    const int left = std::max(x, 0);
    // Zero or less when the two do not overlap, and nothing is copied. For `x` -3 and 10 columns
    // of a picture 5 wide it is 5, written from column 3 of the block.
    const int count = std::min(x + columns, width) - left;
    for (int row = std::max(y, 0); count > 0 && row < std::min(y + rows, height); ++row)
        std::copy_n(at(left, row), count * 4, block.at(left - x, row - y));
    return block;
}

Pixmap Pixmap::extended(int columns, int rows) const {
    Pixmap block(columns, rows);
    for (int row = 0; row < rows && width > 0 && height > 0; ++row) {
        // Rows past the last one read the last one again. An empty picture has none to repeat, and
        // the result stays clear.
        const std::uint8_t* from = at(0, std::min(row, height - 1));
        std::uint8_t* to = std::copy_n(from, width * 4, block.at(0, row));
        for (int column = width; column < columns; ++column) to = std::copy_n(from + (width - 1) * 4, 4, to);
    }
    return block;
}

std::optional<Pixmap> Pixmap::load_png(const std::string& file) {
    return take_surface(IMG_Load(file.c_str()));
}

std::optional<std::string> Pixmap::png() const {
    // The library only reads the pixels, though it does not say so.
    void* pixels = const_cast<std::uint8_t*>(rgba.data());
    // The surface borrows the pixels without copying or freeing them.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    Collector collector;
    // The 0 leaves the stream open for the collector, whose own failures are checked after the
    // write.
    if (!surface || !collector.stream() || IMG_SavePNG_RW(surface.get(), collector.stream(), 0) != 0 ||
        collector.has_failed())
        return {};
    return std::move(collector.bytes);
}

// Encoding comes first, so a picture that cannot be encoded leaves the existing file alone.
bool Pixmap::save_png(const std::string& file) const {
    const std::optional<std::string> bytes = png();
    return bytes && replace_file(file, *bytes);
}

} // namespace engine
