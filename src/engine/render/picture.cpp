/*
 * Reads an SVG file into a `Picture` and draws bands of its rows into a pixmap at any size.
 * `read_svg` takes the measurements from the root's start tag and keeps the markup after it as
 * text. `rasterize` puts that text under a new root sized to the band, which SDL_image then parses
 * and draws, so each call parses the whole text it builds.
 */
#include "engine/render/picture.h"

#include "engine/base/error.h"
#include "engine/render/surface.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

// A missing attribute gives an empty string, just as an empty one does. Values have to be in
// double quotes.
std::string attribute(std::string_view tag, std::string_view name) {
    const std::string opening = fmt::format("{}=\"", name);
    const std::size_t at = tag.find(opening);
    if (at == std::string_view::npos) return {};
    tag.remove_prefix(at + opening.size());
    return std::string(tag.substr(0, tag.find('"')));
}

std::vector<float> numbers_in(const std::string& text) {
    std::istringstream stream(text);
    // The classic locale keeps the decimal point a point, whatever the program's locale is.
    stream.imbue(std::locale::classic());
    std::vector<float> numbers;
    // Stops at the first thing that is not a number: "0 0 24 24" gives four numbers, "0,0,24,24"
    // one.
    for (float number = 0; stream >> number;) numbers.push_back(number);
    return numbers;
}

} // namespace

Picture Picture::read_svg(const std::string& file) {
    std::ostringstream stream;
    stream << std::ifstream(file).rdbuf();
    const std::string text = stream.str();
    // Without an svg tag this is the end of the text, which `substr` accepts, and no '>' is found
    // from there. A file that cannot be read gives empty text and ends in the same error.
    const std::size_t tag_begin = std::min(text.find("<svg"), text.size());
    const std::size_t tag_end = text.find('>', tag_begin);
    const std::string_view tag = std::string_view(text).substr(tag_begin, tag_end - tag_begin);

    Picture picture;
    const std::vector<float> box = numbers_in(attribute(tag, "viewBox"));
    if (tag_end == std::string::npos || box.size() != 4 || box[2] <= 0 || box[3] <= 0)
        throw Error(fmt::format("{}:1: expected an svg element with a viewBox", file));
    picture.drawing = text.substr(tag_end + 1);
    picture.origin = {box[0], box[1]};
    picture.size = {box[2], box[3]};

    const std::vector<float> pivot = numbers_in(attribute(tag, "data-pivot"));
    // The file counts down from the top: in a picture 100 high, "20 30" becomes (20, 70). Anything
    // but two numbers means the middle.
    picture.pivot = pivot.size() == 2 ? Vec2{pivot[0], picture.size.y - pivot[1]} : picture.size / 2;
    // The borders come as left, top, right, bottom. With a size of 100 by 60, "10 5 20 15" leaves
    // the part from (10, 15) to (80, 55).
    if (const std::vector<float> slice = numbers_in(attribute(tag, "data-slice")); slice.size() == 4)
        picture.stretchy = {{slice[0], slice[3]}, picture.size - Vec2{slice[2], slice[1]}};
    return picture;
}

int Picture::turn_columns(int turns) {
    return static_cast<int>(std::ceil(std::sqrt(static_cast<float>(turns))));
}

// Rounds up, so the last row may be partly empty: 10 turns take 4 columns and 3 rows. `turns` must
// be at least 1, or this divides by zero.
int Picture::turn_rows(int turns) {
    const int columns = turn_columns(turns);
    return (turns + columns - 1) / columns;
}

void Picture::rasterize(Pixmap& target, int first_row, int count, int turns) const {
    std::string svg;
    if (turns <= 1) {
        // A root of our own makes the drawing fill whole pixels on both axes, so that tiles meet without a seam.
        const Vec2 scale = Vec2{static_cast<float>(target.width), static_cast<float>(target.height)} / size;
        // Moves the band's first row to 0. A drawing 50 high on a target 200 high has a scale of
        // 4, so for `first_row` 100 its middle, at 25, lands on row 0.
        const Vec2 shift = -origin * scale - Vec2{0, static_cast<float>(first_row)};
        svg = fmt::format(R"svg(<svg width="{}" height="{}"><g transform="matrix({} 0 0 {} {} {})">{})svg",
                          target.width, count, scale.x, scale.y, shift.x, shift.y, drawing);
    } else {
        const int columns = turn_columns(turns);
        const int cell_pixels = target.width / columns;
        const auto cell = static_cast<float>(cell_pixels);
        // The diagonal is the drawing's widest extent at any angle. At 30 by 40 it is 50, so a
        // cell of 52 gives a scale of 1.
        const float scale = (cell - 2) / size.length();
        // The transforms below apply from right to left: this point moves to zero, the drawing is
        // scaled and turned there, then moved to the middle of its cell.
        const Vec2 middle = origin + size / 2;
        // The body is repeated for each turn, so the root's end tag has to go, or it would close
        // the new root after the first.
        const std::string_view body = std::string_view(drawing).substr(0, drawing.rfind("</svg>"));
        svg = fmt::format(R"svg(<svg width="{}" height="{}">)svg", target.width, count);
        // Each turn stays within its cell, so the rows asked for need only the cells that they cross.
        const int first_turn = first_row / cell_pixels * columns;
        // With 16 turns in 4 columns of 52 pixel cells, rows 104 to 155 need turns 8 to 11.
        const int end_turn = std::min(turns, ((first_row + count - 1) / cell_pixels + 1) * columns);
        for (int turn = first_turn; turn < end_turn; ++turn) {
            const float x = (static_cast<float>(turn % columns) + 0.5f) * cell;
            const int row = turn / columns;
            const float y = (static_cast<float>(row) + 0.5f) * cell - static_cast<float>(first_row);
            // The rows run down, so a turn anticlockwise on the screen is a negative one here.
            svg += fmt::format(R"svg(<g transform="translate({} {}) rotate({}) scale({}) translate({} {})">{}</g>)svg",
                               x, y, -360.0f * static_cast<float>(turn) / static_cast<float>(turns), scale, -middle.x,
                               -middle.y, body);
        }
        svg += "</svg>";
    }
    // The stream reads straight from `svg`, which must stay unchanged until it is closed. The
    // loader does not close it.
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const std::optional<Pixmap> rows = take_surface(IMG_LoadSVG_RW(source));
    SDL_RWclose(source);
    // If drawing fails or gives another size, the target's rows stay as they were. The check also
    // keeps the copy within this band, which other threads' bands may adjoin.
    if (rows && rows->width == target.width && rows->height == count)
        std::copy(rows->rgba.begin(), rows->rgba.end(), target.at(0, first_row));
}

} // namespace engine
