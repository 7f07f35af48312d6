#pragma once

#include "engine/base/math.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class Texture;

/// One frame as triangles in screen pixels, in batches from back to front.
struct DrawList {
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        /// Premultiplied.
        std::array<std::uint8_t, 4> color;
    };
    struct State {
        /// Null for plain colour.
        const Texture* texture = nullptr;
        bool is_blended = true;
        Rect clip;

        bool operator==(const State&) const = default;
    };
    struct Batch {
        State state;
        int first = 0;
        int count = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

} // namespace engine
