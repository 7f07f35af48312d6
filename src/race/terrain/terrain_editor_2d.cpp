/*
 * Keeps the ground's shape in the vertices of its mesh alone, and derives the cap, the edge
 * collider and the ribbon from them. Create lays level columns and has to come first;
 * RandomizeTerrain, EditTerrain and ApplyDeform then change the heights. Each of them writes the
 * mesh before it refreshes the derived parts, because those read the surface back through ladder
 * or GetPath. The cap and the ribbon live on child objects, which are made when first needed and
 * destroyed when their option is off.
 */
#include "race/terrain/terrain_editor_2d.h"

#include "engine/base/error.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"

namespace game {
namespace {

using Points = TerrainEditor2D::Points;

constexpr std::string_view terrain_mesh_prefix = "Terrain2D_mesh_";
constexpr std::string_view cap_mesh_prefix = "Terrain2D_cap_mesh_";
constexpr std::string_view ribbon_mesh_prefix = "Terrain2D_collider3D_mesh_";

// Keeps the lower limit of a random height above the base, which lies at y = 0.
constexpr float lowest_hill = 0.1f;
// Sets the cap off from the ground towards the side that the normals face, so that the two do not
// lie in one plane.
constexpr float cap_depth = -0.01f;

int count_of(const Points& points) {
    return static_cast<int>(points.size());
}

/// How far across the ladder a vertex's column stands, from 0 to 1.
float across(std::size_t vertex, std::size_t vertex_count) {
    // Both vertices of a column share one value: of six vertices, the pairs stand at 0, 0.5 and 1.
    // Two vertices alone would divide by zero, so a ladder needs at least two columns.
    const std::size_t column = vertex / 2;
    return static_cast<float>(2 * column) / static_cast<float>(vertex_count - 2);
}

// Joins each vertex with the next two. The order is reversed on even ones, as in 2, 1, 0 and then
// 1, 2, 3, because the strip zigzags and its triangles would otherwise face opposite ways by
// turns. Texture coordinates and colours are left to the caller.
void set_ladder(Mesh& mesh, Points vertices) {
    mesh.vertices = std::move(vertices);
    mesh.normals = TerrainEditor2D::GetMeshNormals(count_of(mesh.vertices));
    mesh.triangles.clear();
    for (int first = 0; first + 2 < count_of(mesh.vertices); ++first) {
        const bool is_even = first % 2 == 0;
        mesh.triangles.insert(mesh.triangles.end(),
                              {is_even ? first + 2 : first, first + 1, is_even ? first : first + 2});
    }
}

// Looks without making a copy of a shared mesh, and answers null when the object, its filter or
// the mesh is absent.
const Mesh* mesh_of(Ref<Object> owner) {
    const Ref<MeshFilter> filter = owner ? owner->get<MeshFilter>() : nullptr;
    return filter ? filter->shared_mesh().get() : nullptr;
}

Object& add_terrain_object(Vec3 position) {
    Object& terrain = create_object("New Terrain 2D");
    terrain.set_position(position);
    terrain.add<TerrainEditor2D>();
    return terrain;
}

} // namespace

REGISTER_COMPONENT(TerrainEditor2D);

void TerrainEditor2D::describe(Schema<TerrainEditor2D>& schema) {
    using Self = TerrainEditor2D;
    schema.field("InstanceId", &Self::InstanceId);
    schema.field("Width", &Self::Width);
    schema.field("Height", &Self::Height);
    schema.field("Resolution", &Self::Resolution);
    schema.field("MainMaterial", &Self::MainMaterial);
    schema.field("MainTextureSize", &Self::MainTextureSize);
    schema.field("MainColor", &Self::MainColor);
    schema.field("SortingLayerId", &Self::SortingLayerId);
    schema.field("SortingLayerName", &Self::SortingLayerName);
    schema.field("OrderInLayer", &Self::OrderInLayer);
    schema.field("RndHeight", &Self::RndHeight);
    schema.field("RndHillsCount", &Self::RndHillsCount);
    schema.field("RndAmplitude", &Self::RndAmplitude);
    schema.field("GenerateCap", &Self::GenerateCap);
    schema.field("CapMaterial", &Self::CapMaterial);
    schema.field("CapTextureTiling", &Self::CapTextureTiling);
    schema.field("CapColor", &Self::CapColor);
    schema.field("CapSortingLayerName", &Self::CapSortingLayerName);
    schema.field("CapSortingLayerId", &Self::CapSortingLayerId);
    schema.field("CapOrderInLayer", &Self::CapOrderInLayer);
    schema.field("CapHeight", &Self::CapHeight);
    schema.field("CapOffset", &Self::CapOffset);
    schema.field("SmartCap", &Self::SmartCap);
    schema.field("SmartCapCutHeight", &Self::SmartCapCutHeight);
    schema.field("SmartCapSideSegmentsWidth", &Self::SmartCapSideSegmentsWidth);
    schema.field("SmartCapSegmentsUv", &Self::SmartCapSegmentsUv);
    schema.field("RealtimeDeformEnabled", &Self::RealtimeDeformEnabled);
    schema.field("RealtimeDeformUpdateUv", &Self::RealtimeDeformUpdateUv);
    schema.field("RealtimeDeformUpdateColliders", &Self::RealtimeDeformUpdateColliders);
    schema.field("FixSides", &Self::FixSides);
    schema.field("LeftFixedPoint", &Self::LeftFixedPoint);
    schema.field("RightFixedPoint", &Self::RightFixedPoint);
    schema.field("Generate3DCollider", &Self::Generate3DCollider);
    schema.field("Collider3DWidth", &Self::Collider3DWidth);
    schema.field("CapObj", &Self::CapObj);
    schema.field("Collider3DObj", &Self::Collider3DObj);
}

Object& TerrainEditor2D::InstantiateTerrain2D(Vec3 position) {
    Object& terrain = add_terrain_object(position);
    terrain.get<TerrainEditor2D>()->Create();
    return terrain;
}

Object& TerrainEditor2D::InstantiateTerrain2D(Vec3 position, int width, int height, int resolution) {
    Object& terrain = add_terrain_object(position);
    TerrainEditor2D& editor = *terrain.get<TerrainEditor2D>();
    // The sizes have to be set before Create, which reads them to lay the columns.
    editor.Width = width;
    editor.Height = height;
    editor.Resolution = resolution;
    editor.Create();
    return terrain;
}

void TerrainEditor2D::awake() {
    object().get_or_add<MeshFilter>();
    object().get_or_add<MeshRenderer>();
    object().get_or_add<EdgeCollider>();
}

void TerrainEditor2D::Create() {
    if (Width < 1 || Resolution < 1) throw Error("a terrain's width and resolution are at least 1");
    Points vertices;
    // The last column is included, so a width of 50 with a resolution of 2 gives 101 columns, half
    // a unit apart.
    for (int column = 0; column <= Width * Resolution; ++column) {
        const float x = static_cast<float>(column) / static_cast<float>(Resolution);
        vertices.insert(vertices.end(), {{x, static_cast<float>(Height) / 2}, {x, 0}});
    }
    // EditTerrain refuses to work without a mesh, so one has to exist by now.
    fresh_mesh(object(), terrain_mesh_prefix, true);
    EditTerrain(vertices, true);
    UpdateCollider2D();
}

void TerrainEditor2D::RandomizeTerrain(bool updateShared) {
    const float first_height = FixSides ? LeftFixedPoint : GetRandomHeightPoint();
    raise_hills(first_height, GetRandomHeightPoint(), updateShared);
    // The hills end wherever they lead, so the fixed height on the right is taken from them.
    // Otherwise the next edit would pull the last column back to the old value.
    if (FixSides) RightFixedPoint = GetLastVertexPos().y;
}

void TerrainEditor2D::RandomizeTerrain(Vec3 leftInitialVertexPos, bool updateShared) {
    raise_hills(leftInitialVertexPos.y, GetRandomHeightPoint(), updateShared);
}

void TerrainEditor2D::raise_hills(float first_height, float target, bool updateShared) {
    Points vertices = ladder();
    const int segments = count_of(vertices) / 2 - 1;
    // The clamp keeps a hill at least one segment long, even when more hills are asked for than
    // there are segments: 50 segments make 5 hills of 10, or at most 50 of 1.
    const int hill_length = segments / std::clamp(RndHillsCount, 1, segments);
    vertices[0].y = first_height;
    int along_hill = 0;
    for (std::size_t left = 0; left + 2 < vertices.size(); left += 2, ++along_hill) {
        if (along_hill >= hill_length) {
            target = GetRandomHeightPoint();
            along_hill = 0;
        }
        const float progress = static_cast<float>(along_hill) / static_cast<float>(hill_length);
        // Each column moves from its left neighbour by a share of what remains to the target, and
        // that share grows along the hill. With hills of 10 segments, a resolution of 1, a start
        // at 20 and a target of 30, the heights run 20, 20, 21, 22.8. Dividing by the resolution
        // makes the steps smaller where columns are denser.
        vertices[left + 2].y = mix(vertices[left].y, target, progress / static_cast<float>(Resolution));
    }

    Mesh& mesh = terrain_mesh(updateShared);
    // The coordinates depend on the new heights, and have to be worked out before the vertices are
    // moved away.
    mesh.uv = GetMeshUv(vertices);
    mesh.vertices = std::move(vertices);
    mesh.recompute_bounds();
    UpdateCap(updateShared);
    UpdateCollider2D();
    UpdateCollider3D(updateShared);
}

void TerrainEditor2D::EditTerrain(Points& newVertsPos, bool updateShared) {
    if (newVertsPos.size() < 4 || newVertsPos.size() % 2 != 0)
        throw Error("a terrain needs two or more columns of two vertices each");
    // Fetched before the sides are pinned, so that a terrain without a mesh raises its error while
    // the caller's points are still unchanged.
    Mesh& mesh = terrain_mesh(updateShared);
    pin_sides(newVertsPos.front(), newVertsPos[newVertsPos.size() - 2]);
    // The ladder takes a copy, since the points are needed again below.
    set_ladder(mesh, newVertsPos);
    mesh.uv = GetMeshUv(newVertsPos);
    mesh.colors = GetMeshColors(MainColor, count_of(newVertsPos));
    mesh.recompute_bounds();
    // The cap comes first, so that a new one is given its order too.
    UpdateCap(updateShared);
    SetSortingLayerAndOrder();
    UpdateCollider3D(updateShared);
}

void TerrainEditor2D::ApplyDeform(Points& newPath) {
    if (!RealtimeDeformEnabled) return;
    if (newPath.size() != ladder().size() / 2) throw Error("a terrain's path needs one point for each column");
    // Always this object's own mesh, so that digging into one clone leaves the others as they
    // were.
    Mesh& mesh = terrain_mesh(false);
    pin_sides(newPath.front(), newPath.back());
    for (std::size_t column = 0; column < newPath.size(); ++column) {
        // This comes after the pinning, so fixed sides are limited as well: one fixed at 60 ends
        // at 50 if that is the height. The caller's path is changed too.
        newPath[column].y = std::max(std::min(newPath[column].y, static_cast<float>(Height)), 0.0f);
        // Only the surface vertex is replaced; the base at the odd index stays.
        mesh.vertices[2 * column] = newPath[column];
    }
    // The vertical coordinate follows the height, so without this the picture stretches with the
    // surface.
    if (RealtimeDeformUpdateUv) mesh.uv = GetMeshUv(mesh.vertices);
    mesh.recompute_bounds();

    UpdateCap(false);
    if (!RealtimeDeformUpdateColliders) return;
    UpdateCollider2D();
    UpdateCollider3D(false);
}

void TerrainEditor2D::UpdateCollider2D() {
    const Ref<EdgeCollider> edge = get<EdgeCollider>();
    if (!edge) return;
    std::vector<Vec2> points;
    // Without a mesh the path is empty, and so are the collider's points.
    for (const Vec3& point : GetPath(Space::local).value_or(Points())) points.push_back(point.xy());
    edge->set_points(std::move(points));
}

void TerrainEditor2D::UpdateCollider3D(bool updateShared) {
    if (!Generate3DCollider) return destroy(Collider3DObj);
    // Each surface point becomes a pair at equal distances before and behind it, such as z = -2.5
    // and 2.5 for a width of 5. The pairs are laid out like the columns of a ladder, so set_ladder
    // can join them.
    Points ribbon;
    for (const Vec3& point : GetPath(Space::local).value_or(Points()))
        ribbon.insert(ribbon.end(), {{point.xy(), -Collider3DWidth / 2}, {point.xy(), Collider3DWidth / 2}});

    if (!Collider3DObj) Collider3DObj = create_object("Collider 3D", object());
    MeshCollider& collider = Collider3DObj->get_or_add<MeshCollider>();
    // While the collider holds the mesh, it would look shared and be copied.
    collider.mesh = nullptr;
    Mesh& mesh = fresh_mesh(*Collider3DObj, ribbon_mesh_prefix, updateShared);
    set_ladder(mesh, std::move(ribbon));
    mesh.recompute_bounds();
    // Handed back only once the mesh is complete.
    collider.mesh = Collider3DObj->get<MeshFilter>()->shared_mesh();
}

void TerrainEditor2D::UpdateCap(bool updateShared) {
    if (!GenerateCap) return destroy(CapObj);
    // Both kinds of cap use this object without checking for it, so it is made before either is
    // built.
    if (!CapObj) CapObj = create_object("Cap", object());
    if (SmartCap) return UpdateCapSmart(updateShared);

    Mesh& mesh = fresh_mesh(*CapObj, cap_mesh_prefix, updateShared);
    set_ladder(mesh, cap_band());
    for (std::size_t vertex = 0; vertex < mesh.vertices.size(); ++vertex) {
        // The picture repeats evenly over the whole width, with its top edge on the upper vertices
        // and its bottom edge on the lower ones.
        const float u = static_cast<float>(CapTextureTiling) * across(vertex, mesh.vertices.size());
        mesh.uv.push_back({u, vertex % 2 == 0 ? 1.0f : 0.0f});
    }
    finish_cap(mesh);
}

// Needs the cap object to exist already. The areas are kept in a member, end pieces included, and
// all of them are appended to one mesh, so the normals and colours wait until the number of
// vertices is final.
void TerrainEditor2D::UpdateCapSmart(bool updateShared) {
    Mesh& mesh = fresh_mesh(*CapObj, cap_mesh_prefix, updateShared);
    SmartCapAreas = find_smart_cap_areas();
    for (SmartCapArea& area : SmartCapAreas) {
        add_end_pieces(area);
        add_to_smart_cap(area, mesh);
    }
    mesh.normals = GetMeshNormals(count_of(mesh.vertices));
    finish_cap(mesh);
}

std::vector<TerrainEditor2D::SmartCapArea> TerrainEditor2D::find_smart_cap_areas() const {
    const Points& vertices = ladder();
    const Points band = cap_band();
    std::vector<SmartCapArea> areas;
    bool is_open = false;
    for (std::size_t top = 0; top < vertices.size(); top += 2) {
        // A column is compared with the one on its right; the last has none and looks left.
        const std::size_t neighbour = top + 2 < vertices.size() ? top + 2 : top - 2;
        const bool is_gentle = std::abs(vertices[top].y - vertices[neighbour].y) < SmartCapCutHeight;
        if (is_gentle && !is_open) areas.emplace_back();
        // The first steep column after a gentle one still belongs to the area, as the right edge
        // of its last segment. With heights of 10, 10.5, 11, 14 and 18 and a cut of 1, the area
        // takes the first three columns and has two segments.
        if (is_gentle || is_open) {
            SmartCapArea& area = areas.back();
            area.VertsPoints.insert(area.VertsPoints.end(), {band[top], band[top + 1]});
            area.MainSegmentsCount = count_of(area.VertsPoints) / 2 - 1;
        }
        is_open = is_gentle;
    }
    // Drops stretches that are too short for one whole tile of the picture, which takes as many
    // segments as the resolution.
    std::erase_if(areas, [this](const SmartCapArea& area) { return area.MainSegmentsCount < Resolution; });
    return areas;
}

void TerrainEditor2D::add_end_pieces(SmartCapArea& area) const {
    Points& points = area.VertsPoints;
    const auto beyond = [&](std::size_t end, std::size_t inner, float direction) {
        // Carries on the rise of the outermost segment: with a side width of 1, an end at (10, 5)
        // after a column at height 4.8 is extended to (11, 5.2).
        return points[end] + Vec3(direction * SmartCapSideSegmentsWidth, points[end].y - points[inner].y);
    };
    const std::size_t last_top = points.size() - 2;
    // The right end goes first, because inserting at the front would shift the points that
    // last_top refers to.
    points.insert(points.end(), {beyond(last_top, last_top - 2, 1), beyond(last_top + 1, last_top - 1, 1)});
    points.insert(points.begin(), {beyond(0, 2, -1), beyond(1, 3, -1)});
}

void TerrainEditor2D::add_to_smart_cap(SmartCapArea& area, Mesh& mesh) const {
    auto left_edge = area.VertsPoints.begin();
    // Every segment has four vertices of its own. Where one tile ends and the next begins, the
    // same point needs two different texture coordinates, which a shared vertex could not hold.
    const auto add_segment = [&](float left_u, float right_u) {
        // The mesh may already hold other segments and areas, so the indices count from its
        // present end.
        const int first = count_of(mesh.vertices);
        mesh.vertices.insert(mesh.vertices.end(), left_edge, left_edge + 4);
        mesh.uv.insert(mesh.uv.end(), {{left_u, 1}, {left_u, 0}, {right_u, 1}, {right_u, 0}});
        mesh.triangles.insert(mesh.triangles.end(), {first + 2, first + 1, first, first + 1, first + 2, first + 3});
        // Moves on by one column, so that the right edge of this segment is the left edge of the
        // next.
        left_edge += 2;
    };
    const auto [tile_begin, tile_end] = SmartCapSegmentsUv;
    // With the picture's repeating part from 0.125 to 0.875 and a resolution of 3, a step is 0.25:
    // segments start at 0.125, 0.375 and 0.625, and the fourth is back at 0.125.
    const float step = (tile_end - tile_begin) / static_cast<float>(Resolution);

    add_segment(0, tile_begin);
    for (int segment = 0; segment < area.MainSegmentsCount; ++segment) {
        const auto in_tile = static_cast<float>(segment % Resolution);
        add_segment(tile_begin + step * in_tile, tile_begin + step * (in_tile + 1));
    }
    // At this point left_edge stands on the last main column; the closing end piece below moves it
    // on.
    if (area.MainSegmentsCount % Resolution != 0) area.CorruptedTilesVertsPoints = {left_edge[1], left_edge[0]};
    add_segment(tile_end, 1);
}

Points TerrainEditor2D::cap_band() const {
    const Points& vertices = ladder();
    Points band;
    for (std::size_t top = 0; top < vertices.size(); top += 2) {
        const Vec3& surface = vertices[top];
        band.emplace_back(surface.x, surface.y + CapOffset, cap_depth);
        // The offset shifts both edges and leaves the thickness alone: a surface at 20 with an
        // offset of 0.5 and a height of 1 gives a band from 20.5 down to 19.5.
        band.emplace_back(surface.x, surface.y - CapHeight + CapOffset, cap_depth);
    }
    return band;
}

void TerrainEditor2D::finish_cap(Mesh& mesh) {
    mesh.colors = GetMeshColors(CapColor, count_of(mesh.vertices));
    mesh.recompute_bounds();
    CapObj->get_or_add<MeshRenderer>().material = CapMaterial;
}

// Building a cap does not set its layer or order, so a cap that first appears outside EditTerrain
// needs a call to this.
void TerrainEditor2D::SetSortingLayerAndOrder() {
    MeshRenderer& ground = object().get_or_add<MeshRenderer>();
    ground.layer = SortingLayerName;
    ground.order = OrderInLayer;
    if (!CapObj) return;
    MeshRenderer& cap = CapObj->get_or_add<MeshRenderer>();
    cap.layer = CapSortingLayerName;
    cap.order = CapOrderInLayer;
}

std::optional<Points> TerrainEditor2D::GetVertsPos() const {
    const Mesh* mesh = mesh_of(object());
    return mesh ? std::optional(mesh->vertices) : std::nullopt;
}

std::optional<Points> TerrainEditor2D::GetVertsPosCap() const {
    const Mesh* mesh = GenerateCap ? mesh_of(CapObj) : nullptr;
    return mesh ? std::optional(mesh->vertices) : std::nullopt;
}

std::optional<Points> TerrainEditor2D::GetPath(Space relativeSpace) const {
    const Mesh* mesh = mesh_of(object());
    if (!mesh) return std::nullopt;
    const Vec3 shift = relativeSpace == Space::world ? object().position() : Vec3();
    Points path;
    // The even vertices are the surface. The result is a copy, which callers may change before
    // they hand it to ApplyDeform.
    for (std::size_t top = 0; top < mesh->vertices.size(); top += 2) path.push_back(mesh->vertices[top] + shift);
    return path;
}

Vec3 TerrainEditor2D::GetLastVertexPos() const {
    // The last vertex of all is a base, so the surface's end is the one before it, in the
    // terrain's own space.
    return ladder()[ladder().size() - 2];
}

float TerrainEditor2D::GetRandomHeightPoint() const {
    // A height of 25 with an amplitude of 5 draws from 20 to 30; a height of 3 draws from 0.1 to
    // 8, and the terrain's own height is the upper limit.
    return game_random().real(std::max(RndHeight - RndAmplitude, lowest_hill),
                              std::min(RndHeight + RndAmplitude, static_cast<float>(Height)));
}

std::vector<Vec2> TerrainEditor2D::GetMeshUv(const Points& vertices) const {
    std::vector<Vec2> uv;
    for (std::size_t vertex = 0; vertex < vertices.size(); ++vertex) {
        // Both directions are measured in widths, so the picture keeps its proportions. For a
        // width of 50 and a texture size of 15, the right end at height 25 gets (15, 7.5).
        const Vec2 in_widths{across(vertex, vertices.size()), vertices[vertex].y / static_cast<float>(Width)};
        uv.push_back(in_widths * static_cast<float>(MainTextureSize));
    }
    return uv;
}

Points TerrainEditor2D::GetMeshNormals(int vertsCount) {
    return Points(static_cast<std::size_t>(vertsCount), Vec3(0, 0, -1));
}

std::vector<Color> TerrainEditor2D::GetMeshColors(Color col, int vertsCount) {
    return std::vector<Color>(static_cast<std::size_t>(vertsCount), col);
}

// At least two columns are assured here, on which the callers rely when they subtract 2 from the
// size. The reference is to the live mesh, so raise_hills works on a copy.
const Points& TerrainEditor2D::ladder() const {
    const Mesh* mesh = mesh_of(object());
    if (!mesh || mesh->vertices.size() < 4) throw Error("the terrain has not been created");
    return mesh->vertices;
}

Mesh& TerrainEditor2D::terrain_mesh(bool updateShared) {
    if (!mesh_of(object())) throw Error("the terrain has not been created");
    MeshFilter& filter = *get<MeshFilter>();
    return updateShared ? *filter.shared_mesh() : filter.own_mesh();
}

Mesh& TerrainEditor2D::fresh_mesh(Object& owner, std::string_view name_prefix, bool updateShared) const {
    MeshFilter& filter = owner.get_or_add<MeshFilter>();
    // A mesh is named only when it is first made; later calls empty and refill the one that is
    // there.
    if (!filter.shared_mesh()) filter.own_mesh().name = fmt::format("{}{}", name_prefix, InstanceId);
    Mesh& mesh = updateShared ? *filter.shared_mesh() : filter.own_mesh();
    mesh.clear();
    return mesh;
}

// Changes the heights of the two outermost surface points in place, so the caller passes
// references to its own points.
void TerrainEditor2D::pin_sides(Vec3& left, Vec3& right) const {
    if (!FixSides) return;
    left.y = LeftFixedPoint;
    right.y = RightFixedPoint;
}

} // namespace game
