/*
 * Gathers shapes into batches of equal state and lays out each batch's vertices as one unbroken
 * run. `add` picks a batch and keeps the packed vertices in the order they came, since an earlier
 * batch may still grow; `finish` then copies them to their final places. A frame therefore goes
 * through `clear`, `add` for its shapes and `finish`, in that order.
 */
#include "engine/render/draw_list.h"

namespace engine {
namespace {

// Colour is multiplied by alpha before rounding: a red of 1 at alpha 0.5 gives 127.5, stored as
// 128. `byte(1)` yields the alpha itself.
DrawList::PackedVertex pack(const Vertex& vertex) {
    const Color color = vertex.color;
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    const auto byte = [alpha](float value) {
        return static_cast<std::uint8_t>(std::lrint(std::clamp(value, 0.0f, 1.0f) * alpha * 255));
    };
    return {vertex.position, vertex.uv, {byte(color.r), byte(color.g), byte(color.b), byte(1)}};
}

/// Where `shape` can show.
Rect bounds_of(const Shape& shape) {
    Rect bounds{shape.corners[0].position, shape.corners[0].position};
    // A triangle's fourth corner is unused and must not widen the bounds.
    for (std::size_t corner = 1; corner < (shape.kind == Shape::Kind::triangle ? 3U : 4U); ++corner)
        bounds = bounds.including(shape.corners[corner].position);
    return bounds.clipped(shape.state.clip);
}

/// Shapes that only touch share no pixel.
bool meet(const Rect& one, const Rect& other) {
    return !one.clipped(other).is_empty();
}

} // namespace

void DrawList::clear() {
    vertices.clear();
    batches.clear();
    added_.clear();
    placed_.clear();
    bounds_.clear();
}

void DrawList::add(const Shape& shape) {
    const bool is_upright = shape.kind == Shape::Kind::upright_quad;
    const Rect bounds = bounds_of(shape);
    std::size_t batch = batches.size();
    // Looks back over at most `reach` batches, newest first. The state is compared before the
    // overlap, because a shape may overlap the batch it joins: it is still drawn after what is
    // there. A picture added after some text joins the pictures before that text only if it is
    // clear of the text's bounds.
    for (std::size_t earlier = batches.size(); earlier > 0 && batches.size() - earlier < reach; --earlier) {
        const Batch& candidate = batches[earlier - 1];
        if (candidate.state == shape.state && candidate.is_upright == is_upright) {
            batch = earlier - 1;
            break;
        }
        if (meet(bounds_[earlier - 1], bounds)) break;
    }
    if (batch == batches.size()) {
        batches.push_back({shape.state, 0, 0, is_upright});
        bounds_.push_back(bounds);
    } else {
        bounds_[batch] = bounds_[batch].including(bounds);
    }

    const std::size_t first_vertex = added_.size();
    const PackedVertex first = pack(shape.corners[0]);
    const PackedVertex third = pack(shape.corners[2]);
    added_.insert(added_.end(), {first, pack(shape.corners[1]), third});
    // A quad becomes two triangles, corners 0, 1, 2 and 0, 2, 3, so six vertices.
    if (shape.kind != Shape::Kind::triangle) added_.insert(added_.end(), {first, third, pack(shape.corners[3])});
    placed_.push_back({batch, first_vertex, added_.size() - first_vertex});
    batches[batch].count += static_cast<int>(added_.size() - first_vertex);
}

void DrawList::finish() {
    vertices.resize(added_.size());
    next_.resize(batches.size());
    // Counts of 6, 3 and 6 put the batches at 0, 6 and 9.
    for (std::size_t batch = 0, at = 0; batch < batches.size(); ++batch) {
        batches[batch].first = static_cast<int>(at);
        next_[batch] = at;
        at += static_cast<std::size_t>(batches[batch].count);
    }
    // Going in the order added keeps overlapping shapes within a batch from back to front.
    for (const Placed& shape : placed_) {
        std::copy_n(added_.begin() + static_cast<long>(shape.first), shape.count,
                    vertices.begin() + static_cast<long>(next_[shape.batch]));
        next_[shape.batch] += shape.count;
    }
}

} // namespace engine
