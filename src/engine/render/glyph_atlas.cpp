#include "engine/render/glyph_atlas.h"

#include <array>

namespace engine {
namespace {

constexpr int page_side = 1024;
constexpr std::size_t most_pages = 2;
/// A text whose colour changes from frame to frame would otherwise fill the pages with glyphs in each colour.
constexpr std::size_t most_colors = 8;

std::uint8_t to_byte(float value) {
    return static_cast<std::uint8_t>(std::lrint(std::clamp(value, 0.0f, 1.0f) * 255));
}

std::uint32_t to_bytes(Color color) {
    return static_cast<std::uint32_t>(to_byte(color.r) << 16 | to_byte(color.g) << 8 | to_byte(color.b));
}

/// Premultiplied, with a clear border of one pixel for the filter to fade into.
Pixmap to_pixels(const fonts::Coverage& coverage, Color color) {
    const std::array<std::uint8_t, 3> channels{to_byte(color.r), to_byte(color.g), to_byte(color.b)};
    Pixmap pixels(coverage.width + 2, coverage.height + 2);
    auto value = coverage.values.begin();
    for (int y = 1; y <= coverage.height; ++y)
        for (int x = 1; x <= coverage.width; ++x, ++value) {
            std::uint8_t* pixel = pixels.at(x, y);
            for (std::size_t channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<std::uint8_t>((channels[channel] * *value + 127) / 255);
            pixel[3] = *value;
        }
    return pixels;
}

Vec2 point(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

} // namespace

Color GlyphAtlas::color_for(Color color) {
    const PackedColor packed = to_bytes(color);
    if (std::find(colors_.begin(), colors_.end(), packed) != colors_.end()) return color.with_alpha(1);
    // A text that fades would otherwise take a colour for each step.
    if (color.a < 1 || colors_.size() == most_colors) return {};
    colors_.push_back(packed);
    return color;
}

const GlyphAtlas::Glyph& GlyphAtlas::find(char32_t character, int pixel_size, float stroke, Color color) {
    const auto [entry, is_new] = glyphs_.try_emplace({character, pixel_size, stroke, to_bytes(color)});
    if (is_new) {
        entry->second = pack(character, pixel_size, stroke, color);
        ++made_;
    }
    return entry->second;
}

GlyphAtlas::Glyph GlyphAtlas::pack(char32_t character, int pixel_size, float stroke, Color color) {
    // Rendering and widening cost far more than colouring, and a glyph may be wanted in several colours.
    auto [shape, is_new] = coverages_.try_emplace({character, pixel_size, stroke});
    if (is_new) shape->second = fonts::render(character, pixel_size).widened(stroke);
    const fonts::Coverage& coverage = shape->second;
    const Pixmap pixels = to_pixels(coverage, color);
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

bool GlyphAtlas::has_room_ahead() const {
    // The last page may be filled, but not another begun.
    return pages_.size() < most_pages;
}

} // namespace engine
