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
    /// The SVG from just after its root's start tag, and that tag's view box.
    std::string drawing;
    std::string view_box;
    Pixmap pixels;

    static Picture read_svg(const std::string& file);
    /// Safe on any thread. A picture of pixels keeps its own size.
    Pixmap rasterize(int width, int height) const;
};

} // namespace engine
