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

/// One frame as batches of triangles, from back to front. A software driver pays more for each change of state than
/// for many of the pixels a batch fills, so a shape joins an earlier batch of its state when nothing added since
/// overlaps it: that changes what is drawn first only where the two do not meet.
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
    /// Lays out `vertices` batch by batch, once all the shapes are added.
    void finish();

    std::vector<PackedVertex> vertices;
    std::vector<Batch> batches;

private:
    /// How many batches back a shape may go.
    static constexpr std::size_t reach = 16;

    struct Placed {
        std::size_t batch;
        std::size_t first;
        std::size_t count;
    };
    /// The shapes' vertices in the order added, and where each shape goes.
    std::vector<PackedVertex> added_;
    std::vector<Placed> placed_;
    /// What each batch covers.
    std::vector<Rect> bounds_;
    /// Where each batch's next vertex goes, while they are laid out.
    std::vector<std::size_t> next_;
};

} // namespace engine
