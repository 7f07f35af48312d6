/*
 * Chooses a font for a character, measures how far the pen moves after it, and renders it as a map
 * of alpha values. The main face serves what it has glyphs for, and the fallback serves the rest.
 * Open fonts and measured advances live in one `Faces` until the program ends. It has no lock of
 * its own, so calls from several threads must not overlap.
 */
#include "engine/render/fonts.h"

#include "engine/base/error.h"
#include "engine/render/surface.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace engine::fonts {
namespace {

constexpr const char* main_pattern = "Roboto:weight=210:slant=0:width=100";
constexpr const char* fallback_pattern = "WenQuanYi Micro Hei:lang=zh-cn";
/// Metrics are taken once, at a size where rounding to pixels does not show.
constexpr int measuring_size = 512;
/// In font sizes. The fallback is lighter than the main face, and outlines need a little room.
constexpr float fallback_extra_weight = 0.02f;
constexpr float letter_spacing = 0.015f;

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

// The same font opened twice: `render` resizes `drawing` at each call, while `measuring` has to
// stay at `measuring_size` for the advances to be right.
struct Face {
    Font measuring;
    Font drawing;
};

// Holds the font libraries and opens each face when a character first needs it, so the fallback is
// not loaded while the main face suffices.
class Faces {
public:
    Faces() {
        // `config_` is initialised before this body runs, so its failure shows here, before
        // SDL_ttf is started. A throwing constructor runs no destructor, and so no `TTF_Quit`.
        if (!config_ || TTF_Init() != 0) throw Error("the font libraries could not be started");
    }
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;
    ~Faces() {
        // Fonts must be closed before `TTF_Quit`, but members are destroyed only after this body,
        // hence the explicit resets.
        main_.reset();
        fallback_.reset();
        TTF_Quit();
    }

    bool is_in_main(char32_t character) {
        if (!main_) main_ = open(main_pattern);
        return TTF_GlyphIsProvided32(main_->measuring.get(), character) != 0;
    }

    Face& with(char32_t character) {
        if (is_in_main(character)) return *main_;
        // Also returned for a character that it lacks itself, which `has_glyph` finds out.
        if (!fallback_) fallback_ = open(fallback_pattern);
        return *fallback_;
    }

    std::map<std::pair<char32_t, char32_t>, float> advances;

private:
    Face open(const char* description) const {
        using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
        const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(description)), FcPatternDestroy);
        // Matching expects a pattern that the configuration's rules and the defaults have
        // completed.
        FcConfigSubstitute(config_.get(), wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());
        FcResult result{};
        // Gives the nearest installed font, which may be of another family than the one asked for.
        const Pattern match(FcFontMatch(config_.get(), wanted.get(), &result), FcPatternDestroy);

        // Will point into `match`, which owns the text, so both loads must be done before that is
        // freed.
        FcChar8* file = nullptr;
        int index = 0;
        if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
            throw Error("no font is installed");
        // A font file can hold several faces; the index stays 0 if the match names none.
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
        const auto load = [&] {
            Font font(TTF_OpenFontIndex(reinterpret_cast<const char*>(file), measuring_size, index), TTF_CloseFont);
            if (!font) throw Error(std::string("a font cannot be read: ") + TTF_GetError());
            // Hinting would bend outlines to the pixel grid of one size, and widths measured at
            // 512 would no longer scale to others.
            TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
            return font;
        };
        return {load(), load()};
    }

    std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config_{FcInitLoadConfigAndFonts(), FcConfigDestroy};
    std::optional<Face> main_;
    std::optional<Face> fallback_;
};

Faces& faces() {
    // If the constructor throws, nothing is kept and the next call tries again.
    static Faces opened;
    return opened;
}

/// Between bars, which keep the glyphs' side bearings out of the result.
int shaped_width(TTF_Font* font, std::initializer_list<char32_t> characters) {
    std::vector<Uint16> text{'|'};
    for (const char32_t character : characters) text.push_back(static_cast<Uint16>(character));
    text.insert(text.end(), {'|', 0});
    int width = 0;
    TTF_SizeUNICODE(font, text.data(), &width, nullptr);
    return width;
}

float measure_advance(char32_t character, char32_t next) {
    // Both characters must be in the main face, since a pair is shaped with a single font.
    TTF_Font* font = faces().with(character).measuring.get();
    // Kerning shows only in shaped text, as what a pair takes beyond its second character alone.
    const bool can_kern = next != 0 && faces().is_in_main(character) && faces().is_in_main(next);
    int pixels = 0;
    if (can_kern) {
        pixels = shaped_width(font, {character, next}) - shaped_width(font, {next});
    } else {
        TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &pixels);
    }
    // From pixels to font sizes: 320 pixels give 320 / 512 + 0.015 = 0.64, which is 32 pixels at a
    // font size of 50.
    return static_cast<float>(pixels) / measuring_size + letter_spacing;
}

/// The alpha of `pixels`, less its empty rows.
Coverage trimmed_coverage(const Pixmap& pixels, int pen_x, int baseline) {
    const auto is_empty_row = [&](int y) {
        for (int x = 0; x < pixels.width; ++x)
            if (pixels.at(x, y)[3] != 0) return false;
        return true;
    };
    // For a blank picture `top` runs down to the full height, which leaves a height of 0 and no
    // values.
    int top = 0;
    int bottom = pixels.height;
    while (top < bottom && is_empty_row(top)) ++top;
    while (top < bottom && is_empty_row(bottom - 1)) --bottom;

    // `left` and `top` are relative to the pen on the baseline: with the baseline at row 40 and 12
    // empty rows dropped, `top` is 28.
    Coverage coverage{pixels.width, bottom - top, -pen_x, baseline - top, {}};
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < pixels.width; ++x) coverage.values.push_back(pixels.at(x, y)[3]);
    return coverage;
}

} // namespace

// Thickens the shape by stamping each covered pixel onto its surroundings and keeping the
// strongest value at each place. The result is larger by the margin on each side, and its `left`
// and `top` move out as far, so the glyph stays put relative to the pen.
Coverage Coverage::widened(float radius) const {
    if (values.empty()) return *this;
    const int margin = static_cast<int>(std::ceil(radius));
    const int side = 2 * margin + 1;
    Coverage wide{width + 2 * margin, height + 2 * margin, left - margin, top + margin, {}};
    wide.values.resize(static_cast<std::size_t>(wide.width) * wide.height);

    // What a pixel's coverage becomes at each offset from it: less by the distance beyond the radius.
    std::vector<int> gains;
    // At a radius of 0.5 the gains are 127 in the centre, -127 beside it and -233 at the corners,
    // so a pixel of 255 gives 128 beside it and 22 diagonally.
    for (int y = -margin; y <= margin; ++y)
        for (int x = -margin; x <= margin; ++x) gains.push_back(static_cast<int>((radius - std::hypot(x, y)) * 255));

    const auto at = [&](int x, int y) {
        return x < 0 || y < 0 || x >= width || y >= height ? 0 : values[y * width + x];
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int value = at(x, y);
            if (value == 0) continue;
            // A full pixel among four full neighbours need only write itself: wherever else its
            // stamp would reach, a neighbour is nearer and stamps at least as strongly.
            const bool is_inside = std::min({value, at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)}) == 255;
            const int reach = is_inside ? 0 : margin;
            for (int row = margin - reach; row <= margin + reach; ++row)
                for (int column = margin - reach; column <= margin + reach; ++column) {
                    // The source pixel lies at (x + margin, y + margin) in `wide`, and `row` and
                    // `column` start at 0 for an offset of -margin, so no index is negative.
                    std::uint8_t& target = wide.values[(y + row) * wide.width + x + column];
                    // With the present value as the lower bound, a stamp can only raise it, and
                    // the order of the pixels does not matter.
                    target =
                        static_cast<std::uint8_t>(std::clamp<int>(value + gains[row * side + column], target, 255));
                }
        }
    return wide;
}

bool has_glyph(char32_t character) {
    return TTF_GlyphIsProvided32(faces().with(character).measuring.get(), character) != 0;
}

float advance(char32_t character, char32_t next) {
    const auto [entry, is_new] = faces().advances.try_emplace({character, next});
    if (is_new) entry->second = measure_advance(character, next);
    return entry->second;
}

Coverage render(char32_t character, int pixel_size) {
    TTF_Font* font = faces().with(character).drawing.get();
    TTF_SetFontSize(font, pixel_size);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    const std::optional<Pixmap> pixels = take_surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    if (!pixels) return {};

    // The picture starts at the pen, or left of it for a glyph that hangs over: a `left` of -3
    // puts the pen at column 3. Likewise the baseline lies at the font's ascent, or lower for a
    // glyph that rises above it.
    const Coverage coverage = trimmed_coverage(*pixels, std::max(-left, 0), std::max(top, TTF_FontAscent(font)));
    // The extra weight grows with the size: at 50 pixels the radius is 1.
    return faces().is_in_main(character) ? coverage
                                         : coverage.widened(fallback_extra_weight * static_cast<float>(pixel_size));
}

} // namespace engine::fonts
