#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct SDL_RWops;

namespace engine {

/// A stream that collects what is written to it, for the libraries that write a file to a stream. A write or a seek
/// that cannot be done fails as a stream's callers expect, with SDL's error set, and never raises anything: they are
/// C, through which no exception may pass. As some of them ignore a failed write, it is also remembered, and every
/// later write fails too, so that what was collected is never taken for the whole file.
class Collector {
public:
    Collector();
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;
    ~Collector();

    /// None when it could not be made.
    SDL_RWops* stream() const { return stream_; }

    std::string bytes;
    /// A write has failed, so `bytes` are not all that was written.
    bool has_failed() const { return has_failed_; }

private:
    void put(const void* from, std::size_t size, std::size_t count);

    static Collector& of(SDL_RWops* stream);
    static std::int64_t seek(SDL_RWops* stream, std::int64_t offset, int whence);
    static std::size_t write(SDL_RWops* stream, const void* from, std::size_t size, std::size_t count);

    SDL_RWops* stream_;
    std::size_t at_ = 0;
    bool has_failed_ = false;
};

} // namespace engine
