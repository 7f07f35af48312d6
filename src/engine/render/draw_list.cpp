#include "engine/render/draw_list.h"

namespace engine {
namespace {

DrawList::PackedVertex pack(const Vertex& vertex) {
    const Color color = vertex.color;
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    const auto byte = [alpha](float value) {
        return static_cast<std::uint8_t>(std::lrint(std::clamp(value, 0.0f, 1.0f) * alpha * 255));
    };
    return {vertex.position, vertex.uv, {byte(color.r), byte(color.g), byte(color.b), byte(1)}};
}

} // namespace

void DrawList::clear() {
    vertices.clear();
    batches.clear();
}

void DrawList::add(const Shape& shape) {
    const bool is_upright = shape.kind == Shape::Kind::upright_quad;
    if (batches.empty() || batches.back().state != shape.state || batches.back().is_upright != is_upright)
        batches.push_back({shape.state, static_cast<int>(vertices.size()), 0, is_upright});

    const PackedVertex first = pack(shape.corners[0]);
    const PackedVertex third = pack(shape.corners[2]);
    vertices.insert(vertices.end(), {first, pack(shape.corners[1]), third});
    if (shape.kind != Shape::Kind::triangle) vertices.insert(vertices.end(), {first, third, pack(shape.corners[3])});
    batches.back().count = static_cast<int>(vertices.size()) - batches.back().first;
}

} // namespace engine
