/*
 * Backs an SDL stream with a growing string, through callbacks that find their collector again by
 * a pointer kept in the stream. A write passes through `write` to `put`, which copies the bytes to
 * the current place and moves it on, while `seek` moves that place alone. The stream must not be
 * used once the collector is gone, as it holds the collector's address.
 */
#include "engine/render/collector.h"

#include <SDL_image.h>

#include <cstring>
#include <exception>
#include <stdexcept>

namespace engine {

Collector::Collector() : stream_(SDL_AllocRW()) {
    if (!stream_) return;
    stream_->type = SDL_RWOPS_UNKNOWN;
    stream_->hidden.unknown.data1 = this;
    stream_->size = [](SDL_RWops* stream) { return static_cast<Sint64>(of(stream).bytes.size()); };
    stream_->seek = seek;
    stream_->read = [](SDL_RWops* /*stream*/, void* /*into*/, std::size_t /*size*/, std::size_t /*count*/) {
        return std::size_t{0};
    };
    stream_->write = write;
    // Frees nothing, since the destructor frees the stream; a library that closes it therefore
    // causes no second free.
    stream_->close = [](SDL_RWops* /*stream*/) { return 0; };
}

Collector::~Collector() {
    if (stream_) SDL_FreeRW(stream_);
}

void Collector::put(const void* from, std::size_t size, std::size_t count) {
    std::size_t length = 0;
    std::size_t end = 0;
    if (__builtin_mul_overflow(size, count, &length) || __builtin_add_overflow(at_, length, &end))
        throw std::length_error("more bytes than memory can hold");
    // Grows but never shrinks. With 10 bytes held, 3 written at place 4 overwrite in place, while
    // 3 written at place 12 make the size 15 and leave zeros at 10 and 11. The place moves only
    // after this, so a failed allocation changes nothing.
    if (bytes.size() < end) bytes.resize(end);
    std::memcpy(bytes.data() + at_, from, length);
    at_ = end;
}

Collector& Collector::of(SDL_RWops* stream) {
    return *static_cast<Collector*>(stream->hidden.unknown.data1);
}

std::int64_t Collector::seek(SDL_RWops* stream, std::int64_t offset, int whence) {
    Collector& collector = of(stream);
    const auto base = static_cast<std::int64_t>(whence == RW_SEEK_SET   ? 0
                                                : whence == RW_SEEK_CUR ? collector.at_
                                                                        : collector.bytes.size());
    std::int64_t at = 0;
    // `SDL_SetError` returns -1, which is also how a seek reports failure; the place stays where
    // it was.
    if (__builtin_add_overflow(base, offset, &at)) return SDL_SetError("seek beyond the furthest place");
    if (at < 0) return SDL_SetError("seek before the start");
    collector.at_ = static_cast<std::size_t>(at);
    return at;
}

std::size_t Collector::write(SDL_RWops* stream, const void* from, std::size_t size, std::size_t count) {
    Collector& collector = of(stream);
    // A short count is how a stream tells of a failure, and it unwinds nothing.
    if (collector.has_failed_) {
        SDL_SetError("an earlier write failed");
        return 0;
    }
    try {
        collector.put(from, size, count);
        return count;
    } catch (const std::exception& error) {
        SDL_SetError("%s", error.what());
    } catch (...) {
        SDL_SetError("the bytes could not be kept");
    }
    collector.has_failed_ = true;
    return 0;
}

} // namespace engine
