/*
 * Splits a mesh's triangles into short runs with bounds of their own, and draws just the runs
 * whose bounds overlap the painter's clip. `recompute_bounds` builds those runs and
 * `MeshRenderer::draw` relies on them, so it has to run again after the arrays change and before
 * the next draw. Several filters may point at one mesh until `own_mesh` gives one of them a copy.
 */
#include "engine/render/mesh.h"

#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

// A multiple of three, so that no triangle is split between two chunks.
constexpr std::size_t indices_per_chunk = 3 * 32;

/// The pixels that one whole repeat of the texture takes, going by the first triangle.
Vec2 texture_pixels(const Mesh& mesh, Vec2 picture_size, float pixels_per_unit) {
    const auto corner = [&](std::size_t index) { return static_cast<std::size_t>(mesh.triangles[index]); };
    const Vec2 a = (mesh.vertices[corner(1)] - mesh.vertices[corner(0)]).xy();
    const Vec2 b = (mesh.vertices[corner(2)] - mesh.vertices[corner(0)]).xy();
    const Vec2 uv_a = mesh.uv[corner(1)] - mesh.uv[corner(0)];
    const Vec2 uv_b = mesh.uv[corner(2)] - mesh.uv[corner(0)];
    // Solves for the steps in space that raise u and v by one. With a = (2, 0), b = (0, 4), uv_a =
    // (1, 0) and uv_b = (0, 2), the area is 2 and both steps are 2 units long, so 50 pixels per
    // unit give 100 by 100. An area of zero means that the coordinates lie on one line and have no
    // such solution.
    const float uv_area = uv_a.x * uv_b.y - uv_a.y * uv_b.x;
    if (uv_area == 0) return picture_size;
    const Vec2 per_u = (a * uv_b.y - b * uv_a.y) / uv_area;
    const Vec2 per_v = (b * uv_a.x - a * uv_b.x) / uv_area;
    return Vec2{per_u.length(), per_v.length()} * pixels_per_unit;
}

} // namespace

/// Content cannot write a mesh; the field is declared so that clones share it.
template <>
struct Codec<std::shared_ptr<Mesh>> {
    static void read(std::shared_ptr<Mesh>&, const Data& data, const Scope&) { data.fail("a mesh is built by code"); }
};

REGISTER_COMPONENT(MeshFilter);
REGISTER_COMPONENT(MeshRenderer);
REGISTER_COMPONENT(MeshCollider);

void Mesh::clear() {
    Mesh empty;
    empty.name = std::move(name);
    *this = std::move(empty);
}

void Mesh::recompute_bounds() {
    // Starts from a vertex rather than from an empty rectangle, which would pull the origin into
    // the bounds.
    bounds = vertices.empty() ? Rect{} : Rect::around(vertices.front().xy(), {});
    for (const Vec3& vertex : vertices) bounds = bounds.including(vertex.xy());

    chunks.clear();
    // Leftover indices that make no whole triangle are ignored: 100 indices give one chunk of 96
    // and one of 3.
    for (std::size_t index = 0; index < triangles.size() / 3 * 3; ++index) {
        // A negative index turns into a huge one here, so the one comparison below catches it too.
        const auto corner = static_cast<std::size_t>(triangles[index]);
        if (corner >= vertices.size()) throw Error("the mesh \"" + name + "\" names a vertex that it lacks");
        const Vec2 point = vertices[corner].xy();
        if (index % indices_per_chunk == 0) chunks.push_back({index, index, {point, point}});
        chunks.back().end_index = index + 1;
        chunks.back().bounds = chunks.back().bounds.including(point);
    }
}

void MeshFilter::describe(Schema<MeshFilter>& schema) {
    schema.field("mesh", &MeshFilter::mesh_);
}

Mesh& MeshFilter::own_mesh() {
    // The count is 0 without a mesh, which makes an empty one, and above 1 when anything else
    // holds the mesh, which makes a copy. At 1 the mesh is already this object's own.
    if (mesh_.use_count() != 1) mesh_ = std::make_shared<Mesh>(mesh_ ? *mesh_ : Mesh());
    return *mesh_;
}

void MeshRenderer::describe(Schema<MeshRenderer>& schema) {
    Drawable::describe(schema);
    schema.field("material", &MeshRenderer::material);
}

void MeshRenderer::draw(Painter& painter, const Projection& view) {
    const Ref<MeshFilter> filter = get<MeshFilter>();
    const Mesh* mesh = filter ? filter->shared_mesh().get() : nullptr;
    const Affine world = object().world_transform();
    // No chunks means no whole triangle, or that `recompute_bounds` has not run; `texture_pixels`
    // needs that first triangle.
    if (!mesh || mesh->chunks.empty() || !view.sees(world.origin.z)) return;
    const Affine transform = view.to_screen(world);
    if (!transform.bounds(mesh->bounds).overlaps(painter.clip())) return;

    const bool is_textured = material && mesh->uv.size() == mesh->vertices.size();
    const bool is_colored = mesh->colors.size() == mesh->vertices.size();
    const Raster* raster = nullptr;
    if (is_textured) {
        raster = painter.raster(material, texture_pixels(*mesh, material.size(), transform.x_axis.length()), true);
        if (!raster) return;
    }

    std::vector<Vertex> vertices;
    for (const Mesh::Chunk& chunk : mesh->chunks) {
        if (!transform.bounds(chunk.bounds).overlaps(painter.clip())) continue;
        for (std::size_t index = chunk.first_index; index < chunk.end_index; ++index) {
            const auto corner = static_cast<std::size_t>(mesh->triangles[index]);
            vertices.push_back({transform.point(mesh->vertices[corner]).xy(), is_textured ? mesh->uv[corner] : Vec2{},
                                is_colored ? mesh->colors[corner] : Color{}});
        }
    }
    // Can be empty, when the clip meets the mesh's bounds but none of its chunks'.
    painter.triangles(raster, vertices);
}

void MeshCollider::describe(Schema<MeshCollider>& schema) {
    schema.field("mesh", &MeshCollider::mesh);
}

} // namespace engine
