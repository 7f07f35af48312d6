#pragma once

#include "engine/base/math.h"
#include "engine/render/pixmap.h"

namespace engine {

/// A rectangle of a picture that can all be drawn the same cheap way.
struct Patch {
    enum class Kind { clear, blended, opaque, one_color };

    Kind kind = Kind::blended;
    /// In fractions of the picture, from its lower left corner.
    Rect area;
    /// Of a `one_color` patch, which is also opaque.
    Color color;
};

/// Covers all that is not clear in a picture, sorted by kind. Filling pixels is what a frame costs, and blending and
/// texturing them most of all.
std::vector<Patch> find_patches(const Pixmap& pixels);

Color color_at(const Pixmap& pixels, int x, int y);

} // namespace engine
