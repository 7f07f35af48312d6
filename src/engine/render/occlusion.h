#pragma once

#include "engine/render/draw_list.h"

namespace engine {

/// Cuts away what opaque shapes hide. Without a graphics card every pixel is filled by the processor, and a race
/// paints the same ones three or four times over.
class Occlusion {
public:
    /// Fills `list` with what can be seen of `shapes`, which come from back to front.
    void keep_visible(const std::vector<Shape>& shapes, Vec2 screen, DrawList& list);

private:
    /// The pixels from `left` and `bottom` up to `right` and `top`.
    struct Block {
        int left, bottom, right, top;
    };

    static Block pixels_of(const Shape& shape);
    bool is_hidden(const Block& block) const;
    /// The blocks that hold what is not hidden of `block`.
    void find_visible(const Block& block, std::vector<Block>& visible) const;
    void cover(const Block& block);
    void cover_triangle(const Shape& shape, const Block& limits);
    const std::uint32_t* column(int index) const { return &covered_[static_cast<std::size_t>(index) * height_]; }

    /// A bit a pixel, in columns that are a word wide.
    std::vector<std::uint32_t> covered_;
    int height_ = 0;
    /// From front to back.
    std::vector<Shape> kept_;
};

} // namespace engine
