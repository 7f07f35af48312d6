/*
 * Sorts a picture's 16 by 16 pixel cells by how they can be drawn, then joins like cells into
 * larger rectangles, first along each row and then downwards. Clear areas are left out, and the
 * rest goes from pixel rows counted from the top to fractions counted from the bottom. Alpha must
 * not have been multiplied into the colours yet, which is why `prepare` in the raster cache calls
 * this before `premultiply`.
 */
#include "engine/render/patches.h"

#include <cstring>

namespace engine {
namespace {

constexpr int cell_side = 16;
// Where anti-aliased shapes overlap, the rasteriser ends a step or two short of full alpha.
constexpr int opaque_alpha = 250;

/// Columns from `left` up to `right`, rows from `top` up to `bottom`.
struct Block {
    Patch::Kind kind;
    Color color;
    int left, top, right, bottom;

    bool is_like(const Block& other) const { return kind == other.kind && color == other.color; }
};

// The top left pixel decides what the cell may become: clear if its alpha is 0, otherwise opaque.
// The first pixel that disagrees, in the cell or in the margin around it, leaves the cell blended,
// as it starts out.
Block classify_cell(const Pixmap& pixels, int left, int top) {
    Block cell{Patch::Kind::blended,
               {},
               left,
               top,
               std::min(left + cell_side, pixels.width),
               std::min(top + cell_side, pixels.height)};
    // One pixel further each way, which filtering reaches.
    const int first_column = std::max(left - 1, 0);
    const int columns = std::min(cell.right + 1, pixels.width) - first_column;
    const std::uint8_t* sample = pixels.at(left, top);
    const bool is_clear = sample[3] == 0;
    bool is_even = true;
    for (int y = std::max(top - 1, 0); y < std::min(cell.bottom + 1, pixels.height); ++y) {
        const std::uint8_t* pixel = pixels.at(first_column, y);
        for (int x = 0; x < columns; ++x, pixel += 4) {
            if (is_clear ? pixel[3] != 0 : pixel[3] < opaque_alpha) return cell;
            is_even = is_even && std::memcmp(pixel, sample, 3) == 0;
        }
    }

    cell.kind = is_clear ? Patch::Kind::clear : is_even ? Patch::Kind::one_color : Patch::Kind::opaque;
    // Alpha may be anything from 250 to 255 here and was not compared between pixels. Setting it
    // to 1 gives cells sampled at 252 and at 255 the same colour, so that they can join.
    if (cell.kind == Patch::Kind::one_color) cell.color = color_at(pixels, left, top).with_alpha(1);
    return cell;
}

std::vector<Block> runs_of_row(const Pixmap& pixels, int top) {
    std::vector<Block> runs;
    for (int left = 0; left < pixels.width; left += cell_side) {
        const Block cell = classify_cell(pixels, left, top);
        // Blended and opaque cells keep the default colour, so they join whatever their pixels
        // are.
        if (!runs.empty() && runs.back().is_like(cell)) {
            runs.back().right = cell.right;
        } else {
            runs.push_back(cell);
        }
    }
    return runs;
}

} // namespace

Color color_at(const Pixmap& pixels, int x, int y) {
    const std::uint8_t* pixel = pixels.at(x, y);
    const auto channel = [pixel](int index) { return static_cast<float>(pixel[index]) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

std::vector<Patch> find_patches(const Pixmap& pixels) {
    std::vector<Block> blocks;
    for (int top = 0; top < pixels.height; top += cell_side)
        for (const Block& run : runs_of_row(pixels, top)) {
            if (run.kind == Patch::Kind::clear) continue;
            // Both edges have to match, or the joined block would not be a rectangle.
            const auto above = std::find_if(blocks.rbegin(), blocks.rend(), [&](const Block& block) {
                return block.bottom == top && block.left == run.left && block.right == run.right && block.is_like(run);
            });
            if (above != blocks.rend()) {
                above->bottom = run.bottom;
            } else {
                blocks.push_back(run);
            }
        }

    const auto fraction = [&](int x, int y) {
        // In a picture 64 pixels high, a block from row 16 to row 48 spans 0.25 to 0.75. An empty
        // picture has no blocks, so nothing is divided by zero.
        return Vec2{static_cast<float>(x) / static_cast<float>(pixels.width),
                    static_cast<float>(pixels.height - y) / static_cast<float>(pixels.height)};
    };
    std::vector<Patch> patches;
    patches.reserve(blocks.size());
    for (const Block& block : blocks)
        patches.push_back(
            {block.kind, {fraction(block.left, block.bottom), fraction(block.right, block.top)}, block.color});
    // Blended patches come first, then opaque ones, then those of one colour.
    std::stable_sort(patches.begin(), patches.end(), [](const Patch& a, const Patch& b) { return a.kind < b.kind; });
    return patches;
}

} // namespace engine
