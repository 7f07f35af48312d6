#include "engine/render/glyph_atlas.h"

#include "engine/render/fonts.h"

namespace engine {
namespace {

constexpr int page_side = 1024;
constexpr std::size_t most_pages = 2;

/// With a clear border of one pixel for the filter to fade into.
Pixmap to_white_pixels(const fonts::Coverage& coverage) {
    Pixmap pixels(coverage.width + 2, coverage.height + 2);
    auto value = coverage.values.begin();
    for (int y = 1; y <= coverage.height; ++y)
        for (int x = 1; x <= coverage.width; ++x) std::fill_n(pixels.at(x, y), 4, *value++);
    return pixels;
}

Vec2 point(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

} // namespace

const GlyphAtlas::Glyph& GlyphAtlas::find(char32_t character, int pixel_size, float stroke) {
    const auto [entry, is_new] = glyphs_.try_emplace({character, pixel_size, stroke});
    if (is_new) entry->second = pack(character, pixel_size, stroke);
    return entry->second;
}

GlyphAtlas::Glyph GlyphAtlas::pack(char32_t character, int pixel_size, float stroke) {
    const fonts::Coverage coverage = fonts::render(character, pixel_size).widened(stroke);
    const Pixmap pixels = to_white_pixels(coverage);
    if (coverage.values.empty() || pixels.width > page_side || pixels.height > page_side) return {};

    if (pen_x_ + pixels.width > page_side) {
        pen_x_ = 0;
        row_top_ = row_bottom_;
    }
    if (pages_.empty() || row_top_ + pixels.height > page_side) {
        pages_.emplace_back(Pixmap(page_side, page_side), false);
        pen_x_ = row_top_ = row_bottom_ = 0;
    }
    pages_.back().write(pen_x_, row_top_, pixels);

    const Vec2 size = point(pixels.width, pixels.height);
    const Vec2 corner = point(pen_x_, row_top_);
    const Vec2 bottom_left = point(coverage.left - 1, coverage.top + 1 - pixels.height);
    pen_x_ += pixels.width;
    row_bottom_ = std::max(row_bottom_, row_top_ + pixels.height);
    return {&pages_.back(),
            {(corner + Vec2{0, size.y}) / page_side, (corner + Vec2{size.x, 0}) / page_side},
            {bottom_left, bottom_left + size}};
}

void GlyphAtlas::trim() {
    if (pages_.size() > most_pages) *this = {};
}

} // namespace engine
