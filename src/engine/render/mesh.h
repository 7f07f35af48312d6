#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace engine {

/// Triangles with texture coordinates (v up) and colours. Call `recompute_bounds` after changing them.
struct Mesh {
    /// A run of triangles, so that a long mesh is drawn only where it is seen.
    struct Chunk {
        std::size_t first_index = 0;
        std::size_t end_index = 0;
        Rect bounds;
    };

    std::string name;
    std::vector<Vec3> vertices;
    std::vector<int> triangles;
    std::vector<Vec3> normals;
    std::vector<Vec2> uv;
    std::vector<Color> colors;
    Rect bounds;
    std::vector<Chunk> chunks;

    /// Keeps the name.
    void clear();
    /// Raises an `Error` when a triangle names a vertex that is not there.
    void recompute_bounds();
};

/// Holds a mesh, which clones share until one of them takes its own copy.
class MeshFilter final : public Component {
public:
    static void describe(Schema<MeshFilter>& schema);

    /// Null when there is none.
    const std::shared_ptr<Mesh>& shared_mesh() const { return mesh_; }
    /// This object's own copy, which from then on is its shared mesh.
    Mesh& own_mesh();

private:
    std::shared_ptr<Mesh> mesh_;
};

/// Draws the mesh of its object's `MeshFilter`. The material is a picture that repeats, and is drawn without blending
/// when it is opaque.
class MeshRenderer final : public Drawable {
public:
    Sprite material;

    static void describe(Schema<MeshRenderer>& schema);
    void draw(Painter& painter, const Projection& view) override;
};

/// Marks a mesh as a solid surface in three dimensions. The physics is two-dimensional and does not collide with it.
class MeshCollider final : public Component {
public:
    std::shared_ptr<Mesh> mesh;

    static void describe(Schema<MeshCollider>& schema);
};

} // namespace engine
