#pragma once

#include "core/game.h"
#include "engine/render/mesh.h"

#include <optional>

namespace game {

/// Builds side-view hills as a ladder of columns: vertex 2c is the surface of column c and vertex 2c + 1 its base, at
/// y = 0. An edge collider follows the surface, and so may a cap band and a collider ribbon. It acts only when called.
///
/// `updateShared` chooses between the mesh that clones share and this object's own copy. Operations that change or
/// read a terrain raise an `Error` before `Create`, unless they can answer with none.
class TerrainEditor2D final : public Component {
public:
    using Points = std::vector<Vec3>;
    enum class Space { local, world };

    /// A stretch that is gentle enough for the smart cap.
    struct SmartCapArea {
        /// A top and a bottom point for each column, the two end pieces included.
        Points VertsPoints;
        int MainSegmentsCount = 0;
        /// The right edge, bottom then top, of a last segment that ends in the middle of a tile.
        Points CorruptedTilesVertsPoints;
    };

    int InstanceId = 0;
    int Width = 50;
    int Height = 50;
    /// Columns for each unit of width.
    int Resolution = 1;
    /// Not read: the terrain is drawn with its renderer's own material.
    Sprite MainMaterial;
    /// Repeats of the picture across the width.
    int MainTextureSize = 15;
    Color MainColor;
    /// Not read; layers go by name.
    int SortingLayerId = 0;
    std::string SortingLayerName;
    int OrderInLayer = 0;

    float RndHeight = 25;
    int RndHillsCount = 5;
    float RndAmplitude = 5;

    bool GenerateCap = false;
    Sprite CapMaterial;
    int CapTextureTiling = 15;
    Color CapColor;
    std::string CapSortingLayerName;
    /// Not read; layers go by name.
    int CapSortingLayerId = 0;
    int CapOrderInLayer = 0;
    float CapHeight = 1;
    float CapOffset = 0;

    /// Caps only the gentle stretches, each with an end piece at either side.
    bool SmartCap = true;
    float SmartCapCutHeight = 1;
    float SmartCapSideSegmentsWidth = 1;
    /// The part of the cap's picture that repeats; the end pieces lie on either side of it.
    Vec2 SmartCapSegmentsUv{0.125f, 0.875f};

    bool RealtimeDeformEnabled = false;
    bool RealtimeDeformUpdateUv = true;
    bool RealtimeDeformUpdateColliders = true;

    bool FixSides = false;
    float LeftFixedPoint = 25;
    float RightFixedPoint = 25;

    bool Generate3DCollider = false;
    float Collider3DWidth = 5;

    Ref<Object> CapObj;
    Ref<Object> Collider3DObj;
    std::vector<SmartCapArea> SmartCapAreas;

    static void describe(Schema<TerrainEditor2D>& schema);
    static Object& InstantiateTerrain2D(Vec3 position);
    static Object& InstantiateTerrain2D(Vec3 position, int width, int height, int resolution);

    void SetInstanceId(int instanceId) { InstanceId = instanceId; }

    /// Level ground at half of `Height`.
    void Create();
    void RandomizeTerrain(bool updateShared);
    /// Starts at the height of `leftInitialVertexPos`, whatever `FixSides` says.
    void RandomizeTerrain(Vec3 leftInitialVertexPos, bool updateShared);
    /// Replaces the whole ladder, and leaves the edge collider as it was.
    void EditTerrain(Points& newVertsPos, bool updateShared);
    /// Replaces the surface, one point for each column, which are held within 0 to `Height`.
    void ApplyDeform(Points& newPath);

    void UpdateCollider2D();
    void UpdateCollider3D(bool updateShared);
    void UpdateCap(bool updateShared);
    void UpdateCapSmart(bool updateShared);
    void SetSortingLayerAndOrder();

    std::optional<Points> GetVertsPos() const;
    std::optional<Points> GetVertsPosCap() const;
    /// The surface, from left to right.
    std::optional<Points> GetPath(Space relativeSpace) const;
    Vec3 GetLastVertexPos() const;
    float GetRandomHeightPoint() const;
    std::vector<Vec2> GetMeshUv(const Points& vertices) const;
    static Points GetMeshNormals(int vertsCount);
    static std::vector<Color> GetMeshColors(Color col, int vertsCount);

private:
    void awake() override;

    const Points& ladder() const;
    Mesh& terrain_mesh(bool updateShared);
    /// The mesh of `owner`, emptied to be built again.
    Mesh& fresh_mesh(Object& owner, std::string_view name_prefix, bool updateShared) const;
    void pin_sides(Vec3& left, Vec3& right) const;
    /// Eases the surface from `first_height` towards `target`, and on to each new target that it draws.
    void raise_hills(float first_height, float target, bool updateShared);
    /// The cap's top and bottom for each column.
    Points cap_band() const;
    void finish_cap(Mesh& mesh);
    std::vector<SmartCapArea> find_smart_cap_areas() const;
    void add_end_pieces(SmartCapArea& area) const;
    void add_to_smart_cap(SmartCapArea& area, Mesh& mesh) const;
};

} // namespace game
