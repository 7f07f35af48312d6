#pragma once

#include "engine/base/math.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class Texture;

struct DrawState {
    /// Null for plain colour.
    const Texture* texture = nullptr;
    /// Some vertex is not plain white.
    bool is_tinted = true;
    bool is_blended = true;
    /// Each texel lands on one pixel.
    bool is_on_texels = false;
    Rect clip;

    bool operator==(const DrawState&) const = default;
};

struct Vertex {
    /// In screen pixels.
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// One thing painted. A quad's corners go round it, the first two along its bottom.
struct Shape {
    enum class Kind { triangle, quad, upright_quad };

    Kind kind = Kind::triangle;
    DrawState state;
    std::array<Vertex, 4> corners;
};

/// One frame as batches of triangles, from back to front.
struct DrawList {
    struct PackedVertex {
        Vec2 position;
        Vec2 uv;
        /// Premultiplied.
        std::array<std::uint8_t, 4> color;
    };
    struct Batch {
        DrawState state;
        int first = 0;
        int count = 0;
        /// Holds upright quads alone. A software driver fills a call of those on a far faster path, which a single
        /// triangle among them would close to the whole call.
        bool is_upright = false;
    };

    void clear();
    void add(const Shape& shape);

    std::vector<PackedVertex> vertices;
    std::vector<Batch> batches;
};

} // namespace engine
