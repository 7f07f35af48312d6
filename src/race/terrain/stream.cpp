#include "race/terrain/stream.h"

#include "engine/render/mesh.h"

namespace game {
namespace {

/// Just inside the picture, whose top edge would blend with its bottom one as it repeats.
constexpr float surface_v = 0.98f;

} // namespace

REGISTER_COMPONENT(Stream);

void Stream::describe(Schema<Stream>& schema) {
    schema.field("speed", &Stream::speed);
}

void Stream::fill(const Rect& area) {
    // Its texture coordinates are measured in pictures.
    const Vec2 tile = get<MeshRenderer>()->material.world_rect().size();
    if (!(tile.x > 0 && tile.y > 0)) throw Error("a stream's picture has no size");
    Mesh& mesh = object().get_or_add<MeshFilter>().own_mesh();
    mesh.vertices = {area.at({0, 1}), area.at({0, 0}), area.at({1, 1}), area.at({1, 0})};
    mesh.triangles = {2, 1, 0, 1, 2, 3};
    mesh.recompute_bounds();
}

void Stream::update() {
    const Vec2 tile = get<MeshRenderer>()->material.world_rect().size();
    const Vec2 drift{std::fmod(now() * speed, tile.x), 0};
    Mesh& mesh = get<MeshFilter>()->own_mesh();
    mesh.uv.clear();
    for (const Vec3& corner : mesh.vertices)
        mesh.uv.push_back((corner.xy() - mesh.vertices.front().xy() + drift) / tile + Vec2{0, surface_v});
}

} // namespace game
