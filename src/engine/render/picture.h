#pragma once

#include "engine/base/math.h"
#include "engine/render/pixmap.h"

namespace engine {

/// What a `Sprite` stands for: a drawing, or else pixels.
struct Picture {
    std::string path;
    Vec2 size;
    /// From the lower left corner.
    Vec2 pivot;
    /// The part that stretches, from the lower left corner. Empty for a picture without slice borders.
    Rect stretchy;
    /// The SVG from just after its root's start tag, and where that tag's view box begins.
    std::string drawing;
    Vec2 origin;
    Pixmap pixels;

    static Picture read_svg(const std::string& file);
    /// Draws `count` rows from `first_row` on, of a drawing stretched over all of `target`. Several threads may each
    /// draw rows of their own. With `turns` above one, `target` is a grid of square cells, `turn_columns` wide, and
    /// the drawing is in each of them turned about its middle, a step further anticlockwise from cell to cell, its
    /// diagonal spanning the cell less a pixel on either side.
    void rasterize(Pixmap& target, int first_row, int count, int turns = 1) const;

    static int turn_columns(int turns);
    static int turn_rows(int turns);
};

} // namespace engine
