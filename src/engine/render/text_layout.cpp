/*
 * Decodes UTF-8 to characters, breaks these into lines measured in font sizes, and tries the
 * result against the box at ever smaller sizes. As line widths do not depend on the font size,
 * text that does not wrap is broken once and then merely scaled. The check for drawable text
 * shares the decoder, so both see the same characters.
 */
#include "engine/render/text_layout.h"

#include "engine/render/fonts.h"

#include <bit>
#include <limits>
#include <string>

namespace engine {
namespace {

constexpr float unlimited = std::numeric_limits<float>::infinity();
constexpr float shrink_step = 0.94f;
constexpr int most_shrink_steps = 30;

std::u32string decode_utf8(std::string_view text) {
    std::u32string characters;
    for (const char unit : text) {
        const auto byte = static_cast<unsigned char>(unit);
        const int leading_ones = std::countl_one(byte);
        if (leading_ones == 1 && !characters.empty()) {
            // A continuation byte adds six bits: C3 A9 first gives 3, then 3 << 6 | 0x29, which is
            // E9.
            characters.back() = characters.back() << 6 | (byte & 0x3FU);
        } else {
            characters.push_back(byte & (0x7FU >> leading_ones));
        }
    }
    return characters;
}

/// Chinese and Japanese have no blanks, and break between any two characters but before punctuation.
bool may_break_before(char32_t character) {
    return character >= U'\u3040' && character <= U'\u9FFF';
}

TextLayout::Line set_line(std::u32string_view text) {
    TextLayout::Line line;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index] != U' ') line.glyphs.push_back({text[index], line.width});
        line.width += fonts::advance(text[index], index + 1 < text.size() ? text[index + 1] : 0);
    }
    return line;
}

/// How many characters go on the first line. A word is never split, however long.
std::size_t first_line_length(std::u32string_view text, float width) {
    std::size_t last_break = 0;
    float pen = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index] == U'\n') return index;
        if (text[index] == U' ' || may_break_before(text[index])) last_break = index;
        pen += fonts::advance(text[index], 0);
        // Zero stands for no break found yet, so a first word that is too wide runs on to the next
        // break instead of yielding an empty line.
        if (pen > width && last_break > 0) return last_break;
    }
    return text.size();
}

std::vector<TextLayout::Line> break_lines(std::u32string_view text, float width) {
    std::vector<TextLayout::Line> lines;
    while (!text.empty()) {
        const std::size_t length = first_line_length(text, width);
        lines.push_back(set_line(text.substr(0, length)));
        text.remove_prefix(length);
        // The blank or newline broken at belongs to neither line. Taking it off also gets past a
        // leading newline, whose line has length 0 and would otherwise repeat forever.
        if (text.starts_with(U' ') || text.starts_with(U'\n')) text.remove_prefix(1);
    }
    return lines;
}

} // namespace

Vec2 TextLayout::extent() const {
    if (lines.empty()) return {};
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    // Two lines at size 20 are (1 + 1.18) * 20 = 43.6 high.
    return Vec2{widest, 1 + line_height * static_cast<float>(lines.size() - 1)} * font_size;
}

TextLayout lay_out_text(std::string_view text, float font_size, Vec2 box, bool wrap) {
    const std::u32string characters = decode_utf8(text);
    box = {box.x > 0 ? box.x : unlimited, box.y > 0 ? box.y : unlimited};

    TextLayout layout;
    layout.font_size = font_size;
    for (int step = 0;; ++step) {
        // Wrapped text is broken anew because a smaller size fits more on a line: a box 200 wide
        // holds 10 font sizes at 20 and about 10.6 at 18.8.
        if (wrap || step == 0) layout.lines = break_lines(characters, wrap ? box.x / layout.font_size : unlimited);
        const Vec2 extent = layout.extent();
        // After 30 steps the size is about 0.16 of the first, and the layout is returned even if
        // it still does not fit.
        if ((extent.x <= box.x && extent.y <= box.y) || step == most_shrink_steps) return layout;
        layout.font_size *= shrink_step;
    }
}

bool can_draw_text(std::string_view text) {
    const std::u32string characters = decode_utf8(text);
    return std::all_of(characters.begin(), characters.end(),
                       [](char32_t character) { return character == U'\n' || fonts::has_glyph(character); });
}

} // namespace engine
