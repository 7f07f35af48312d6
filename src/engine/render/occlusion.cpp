/*
 * Leaves out of a frame what later opaque shapes hide. `keep_visible` walks the shapes from front
 * to back, tests each against a bit mask of the pixels covered so far, and only then adds the
 * shape's own pixels to the mask. Upright quads are cut down to their visible pieces, while other
 * shapes are kept whole or dropped. What is left goes into the draw list in the order of drawing,
 * back to front.
 */
#include "engine/render/occlusion.h"

namespace engine {
namespace {

// One bit for each pixel in a row of the column, so it has to match the width of `std::uint32_t`.
constexpr int column_width = 32;
/// Cuts fall on multiples of this many rows, so that neighbouring columns often agree and stay one piece.
constexpr int band_height = 8;

/// The first pixel whose centre is at or beyond `coordinate`.
int pixel_at(float coordinate) {
    // Pixel 2 has its centre at 2.5, so 2.5 gives 2 and 2.6 gives 3. Left and right edges round
    // alike, so shapes that meet at an edge neither share a pixel nor leave one out.
    return static_cast<int>(std::ceil(coordinate - 0.5f));
}

/// The bits of a column that lie from `left` up to `right`, which must overlap it.
std::uint32_t bits_of(int column, int left, int right) {
    // For column 1, which spans pixels 32 to 63, a block from 40 to 50 gives first 8 and end 18,
    // hence bits 8 to 17. Without an overlap, a shift could reach 32 bits or more, which is
    // undefined.
    const int first = std::max(left - column * column_width, 0);
    const int end = std::min(right - column * column_width, column_width);
    return ~0U << first & ~0U >> (column_width - end);
}

bool all_have(const std::uint32_t* rows, int bottom, int top, std::uint32_t bits) {
    return std::all_of(rows + bottom, rows + top, [bits](std::uint32_t row) { return (row & bits) == bits; });
}

Rect bounds_of(const Shape& shape) {
    Rect bounds = Rect::around(shape.corners[0].position, {});
    for (std::size_t corner = 1; corner < (shape.kind == Shape::Kind::triangle ? 3U : 4U); ++corner)
        bounds = bounds.including(shape.corners[corner].position);
    return bounds;
}

/// The part of an upright quad that lies in `area`.
Shape cut(const Shape& quad, const Rect& area) {
    // Corners 0 and 2 are opposite, so they alone fix the texture coordinates. The colour is taken
    // to change with height only.
    const Vertex& from = quad.corners[0];
    const Vertex& to = quad.corners[2];
    const auto at = [&](Vec2 position) {
        // `area` is in whole pixels and may reach slightly past the quad. The fraction then falls
        // outside 0 to 1 and carries the coordinates on, so that the picture does not shift. A
        // quad without width or height would divide by zero, but `pixels_of` gives an empty block
        // for it.
        const Vec2 fraction = (position - from.position) / (to.position - from.position);
        return Vertex{position, from.uv + (to.uv - from.uv) * fraction, mix(from.color, to.color, fraction.y)};
    };
    return {quad.kind,
            quad.state,
            {at(area.min), at({area.max.x, area.min.y}), at(area.max), at({area.min.x, area.max.y})}};
}

} // namespace

void Occlusion::keep_visible(const std::vector<Shape>& shapes, Vec2 screen, DrawList& list) {
    height_ = static_cast<int>(screen.y);
    // Stored column after column, with `height_` rows in each. The extra column takes the
    // remainder of a width that is not a multiple of 32.
    covered_.assign((static_cast<std::size_t>(screen.x) / column_width + 1) * height_, 0);
    kept_.clear();

    std::vector<Block> visible;
    for (auto shape = shapes.rbegin(); shape != shapes.rend(); ++shape) {
        const Block block = pixels_of(*shape);
        // Tested before the shape is added to the mask, or it would hide itself.
        if (block.left >= block.right || block.bottom >= block.top || is_hidden(block)) continue;
        const bool is_opaque = !shape->state.is_blended;
        if (shape->kind != Shape::Kind::upright_quad) {
            kept_.push_back(*shape);
            // A blended shape hides nothing, since what lies behind shows through. An opaque quad
            // that is not upright is not added either, which only means that less is left out
            // behind it.
            if (is_opaque && shape->kind == Shape::Kind::triangle) cover_triangle(*shape, block);
            continue;
        }
        find_visible(block, visible);
        for (const auto& [left, bottom, right, top] : visible)
            kept_.push_back(cut(*shape, {{static_cast<float>(left), static_cast<float>(bottom)},
                                         {static_cast<float>(right), static_cast<float>(top)}}));
        if (is_opaque) cover(block);
    }

    list.clear();
    // Shapes were kept front first, so going backwards restores their order. The pieces of one
    // quad come out reversed, which is harmless because they do not overlap.
    for (auto shape = kept_.rbegin(); shape != kept_.rend(); ++shape) list.add(*shape);
    list.finish();
}

Occlusion::Block Occlusion::pixels_of(const Shape& shape) {
    const Rect area = bounds_of(shape).clipped(shape.state.clip);
    // Also false for coordinates that are not numbers.
    if (!(area.min.x < area.max.x && area.min.y < area.max.y)) return {};
    // Can still be empty: from 2.6 to 3.4 no pixel has its centre, and both ends give 3.
    return {pixel_at(area.min.x), pixel_at(area.min.y), pixel_at(area.max.x), pixel_at(area.max.y)};
}

bool Occlusion::is_hidden(const Block& block) const {
    for (int index = block.left / column_width; index * column_width < block.right; ++index)
        if (!all_have(column(index), block.bottom, block.top, bits_of(index, block.left, block.right))) return false;
    return true;
}

void Occlusion::find_visible(const Block& block, std::vector<Block>& visible) const {
    const auto keep = [&visible](const Block& run) {
        // Columns are visited from left to right, so a piece can only grow to the right, and only
        // by a run with the same rows.
        for (Block& earlier : visible)
            if (earlier.right == run.left && earlier.bottom == run.bottom && earlier.top == run.top) {
                earlier.right = run.right;
                return;
            }
        visible.push_back(run);
    };

    visible.clear();
    for (int index = block.left / column_width; index * column_width < block.right; ++index) {
        const std::uint32_t bits = bits_of(index, block.left, block.right);
        Block run{std::max(block.left, index * column_width), block.bottom,
                  std::min(block.right, (index + 1) * column_width), block.bottom};
        // Rows 3 to 20 are taken as 3 to 8, 8 to 16 and 16 to 20. If the middle band is covered,
        // the run 3 to 8 is kept there and a new one starts at 16. A band covered only in part
        // counts as visible, and the shapes in front are drawn over it later.
        for (int bottom = block.bottom, top = 0; bottom < block.top; bottom = top) {
            top = std::min((bottom / band_height + 1) * band_height, block.top);
            if (all_have(column(index), bottom, top, bits)) {
                if (run.top > run.bottom) keep(run);
                run.bottom = top;
            }
            run.top = top;
        }
        if (run.top > run.bottom) keep(run);
    }
}

void Occlusion::cover(const Block& block) {
    for (int index = block.left / column_width; index * column_width < block.right; ++index) {
        const std::uint32_t bits = bits_of(index, block.left, block.right);
        for (int row = block.bottom; row < block.top; ++row) covered_[index * height_ + row] |= bits;
    }
}

void Occlusion::cover_triangle(const Shape& shape, const Block& limits) {
    std::array corners{shape.corners[0].position, shape.corners[1].position, shape.corners[2].position};
    // Sorted by height, the edge from low to high spans every row, and the other two edges share
    // the opposite side, changing over at the middle corner.
    std::sort(corners.begin(), corners.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
    const auto [low, middle, high] = corners;

    // An edge is always followed upwards, so that two triangles which share it leave no gap.
    const auto crossing = [&limits](Vec2 from, Vec2 to, float y) {
        // A level edge would divide by zero, so it takes its starting point.
        const float x = to.y > from.y ? from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y) : from.x;
        return pixel_at(std::clamp(x, static_cast<float>(limits.left), static_cast<float>(limits.right)));
    };
    for (int row = limits.bottom; row < limits.top; ++row) {
        // Rows are measured at their pixels' centres. With corners (0, 0), (10, 4) and (0, 8), row
        // 1 is crossed at 0 and 3.75, which covers pixels 0 to 3.
        const float y = static_cast<float>(row) + 0.5f;
        const int one = crossing(low, high, y);
        const int other = y < middle.y ? crossing(low, middle, y) : crossing(middle, high, y);
        if (one != other) cover({std::min(one, other), row, std::max(one, other), row + 1});
    }
}

} // namespace engine
