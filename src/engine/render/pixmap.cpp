#include "engine/render/pixmap.h"

#include "engine/platform/files.h"
#include "engine/render/surface.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A stream that collects what is written to it.
class Collector {
public:
    Collector() : stream_(SDL_AllocRW()) {
        if (!stream_) return;
        stream_->type = SDL_RWOPS_UNKNOWN;
        stream_->hidden.unknown.data1 = this;
        stream_->size = [](SDL_RWops* stream) { return static_cast<Sint64>(of(stream).bytes.size()); };
        stream_->seek = seek;
        stream_->read = [](SDL_RWops* /*stream*/, void* /*into*/, std::size_t /*size*/, std::size_t /*count*/) {
            return std::size_t{0};
        };
        stream_->write = write;
        stream_->close = [](SDL_RWops* /*stream*/) { return 0; };
    }
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;
    ~Collector() {
        if (stream_) SDL_FreeRW(stream_);
    }

    /// None when it could not be made.
    SDL_RWops* stream() const { return stream_; }

    std::string bytes;

private:
    static Collector& of(SDL_RWops* stream) { return *static_cast<Collector*>(stream->hidden.unknown.data1); }

    static Sint64 seek(SDL_RWops* stream, Sint64 offset, int whence) {
        Collector& collector = of(stream);
        const Sint64 base = whence == RW_SEEK_SET   ? 0
                            : whence == RW_SEEK_CUR ? collector.at_
                                                    : static_cast<Sint64>(collector.bytes.size());
        if (base + offset < 0) return SDL_SetError("seek before the start");
        collector.at_ = static_cast<std::size_t>(base + offset);
        return base + offset;
    }

    static std::size_t write(SDL_RWops* stream, const void* from, std::size_t size, std::size_t count) {
        Collector& collector = of(stream);
        const std::size_t length = size * count;
        if (collector.bytes.size() < collector.at_ + length) collector.bytes.resize(collector.at_ + length);
        std::memcpy(collector.bytes.data() + collector.at_, from, length);
        collector.at_ += length;
        return count;
    }

    SDL_RWops* stream_;
    std::size_t at_ = 0;
};

} // namespace

std::optional<Pixmap> take_surface(SDL_Surface* surface) {
    Surface owned(surface, SDL_FreeSurface);
    if (owned && owned->format->format != SDL_PIXELFORMAT_RGBA32)
        owned.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!owned) return std::nullopt;

    Pixmap pixmap(owned->w, owned->h);
    const auto* row = static_cast<const std::uint8_t*>(owned->pixels);
    for (int y = 0; y < pixmap.height && pixmap.width > 0; ++y, row += owned->pitch)
        std::copy_n(row, pixmap.width * 4, pixmap.at(0, y));
    return pixmap;
}

Pixmap::Pixmap(int columns, int rows) : width(columns), height(rows), rgba(offset(0, rows)) {}

Pixmap Pixmap::cropped(int x, int y, int columns, int rows) const {
    Pixmap block(columns, rows);
    const int left = std::max(x, 0);
    const int count = std::min(x + columns, width) - left;
    for (int row = std::max(y, 0); count > 0 && row < std::min(y + rows, height); ++row)
        std::copy_n(at(left, row), count * 4, block.at(left - x, row - y));
    return block;
}

Pixmap Pixmap::extended(int columns, int rows) const {
    Pixmap block(columns, rows);
    for (int row = 0; row < rows && width > 0 && height > 0; ++row) {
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
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    Collector collector;
    if (!surface || !collector.stream() || IMG_SavePNG_RW(surface.get(), collector.stream(), 0) != 0) return {};
    return std::move(collector.bytes);
}

bool Pixmap::save_png(const std::string& file) const {
    const std::optional<std::string> bytes = png();
    return bytes && replace_file(file, *bytes);
}

} // namespace engine
