/*
 * Writes through an SDL stream into a collector's byte string and checks the counts, positions and
 * bytes that result. A failed write is permanent for its collector, while a refused seek leaves
 * the position and the state as they were.
 */
#include "engine/render/collector.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace engine {
namespace {

constexpr std::size_t most = std::numeric_limits<std::size_t>::max();

TEST(Collector, WhatIsWrittenIsKeptWhereItWasSought) {
    Collector collector;
    SDL_RWops* stream = collector.stream();
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(SDL_RWwrite(stream, "abcdef", 2, 3), 3U);
    EXPECT_EQ(SDL_RWseek(stream, -4, RW_SEEK_END), 2);
    EXPECT_EQ(SDL_RWwrite(stream, "XY", 1, 2), 2U);
    // Seeking past the end at 6 adds nothing by itself; the write at 8 leaves bytes 6 and 7 as
    // zeros.
    EXPECT_EQ(SDL_RWseek(stream, 8, RW_SEEK_SET), 8);
    EXPECT_EQ(SDL_RWwrite(stream, "!", 1, 1), 1U);
    EXPECT_EQ(collector.bytes, std::string("abXYef\0\0!", 9));
    EXPECT_FALSE(collector.has_failed());
}

/// The stream's callers are C: a failure must come back as a count, never as an exception through them.
TEST(Collector, AWriteThatCannotBeDoneFailsWithoutRaisingAndSpoilsTheRest) {
    // With a 64-bit size, most / 2 + 1 is 2^63, and twice that wraps to 0, which could pass for an
    // empty write.
    const std::pair<const char*, std::function<std::size_t(SDL_RWops*)>> writes[] = {
        {"more than memory holds", [](SDL_RWops* stream) { return SDL_RWwrite(stream, "x", most, 1); }},
        {"a size and count whose product wraps",
         [](SDL_RWops* stream) { return SDL_RWwrite(stream, "x", most / 2 + 1, 2); }},
        {"a write far past the end",
         [](SDL_RWops* stream) {
             SDL_RWseek(stream, std::numeric_limits<std::int64_t>::max(), RW_SEEK_SET);
             return SDL_RWwrite(stream, "x", 1, 1);
         }},
    };
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        Collector collector;
        ASSERT_EQ(SDL_RWwrite(collector.stream(), "ok", 1, 2), 2U);
        SDL_ClearError();
        // Starts at 1 so that the zero expected below has to come from the write.
        std::size_t written = 1;
        EXPECT_NO_THROW(written = write(collector.stream()));
        EXPECT_EQ(written, 0U);
        EXPECT_STRNE(SDL_GetError(), "");
        EXPECT_TRUE(collector.has_failed());
        // The end is still 2, so the failed write left no gap or partial bytes. Even four bytes
        // that would fit are refused afterwards.
        EXPECT_EQ(SDL_RWseek(collector.stream(), 0, RW_SEEK_END), 2);
        EXPECT_EQ(SDL_RWwrite(collector.stream(), "more", 1, 4), 0U);
        EXPECT_EQ(collector.bytes, "ok");
    }
}

TEST(Collector, ASeekOutsideWhatCanBeReachedFails) {
    Collector collector;
    SDL_RWops* stream = collector.stream();
    ASSERT_EQ(SDL_RWwrite(stream, "abc", 1, 3), 3U);
    EXPECT_EQ(SDL_RWseek(stream, -4, RW_SEEK_CUR), -1);
    // 3 plus the largest 64-bit value has no signed 64-bit result, so the seek must fail rather
    // than wrap.
    EXPECT_EQ(SDL_RWseek(stream, std::numeric_limits<std::int64_t>::max(), RW_SEEK_END), -1);
    EXPECT_EQ(SDL_RWseek(stream, 0, RW_SEEK_CUR), 3);
    EXPECT_FALSE(collector.has_failed());
}

} // namespace
} // namespace engine
