/*
 * Checks the terrain component on its own, from the mesh it first builds to edits, random hills,
 * deforming, cloning and the cap. Terrains are described by a string of fields and built by
 * `Create()`, without which there is no mesh to read. The mesh is a ladder with two vertices to a
 * column, the surface at even indexes and the base at odd ones, and most checks read the surface
 * heights back from it.
 */
#include "race/terrain/terrain_editor_2d.h"

#include "engine/physics/collider.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;
using Points = TerrainEditor2D::Points;

class TerrainTest : public EngineTest {
protected:
    TerrainEditor2D& create(const std::string& fields) {
        TerrainEditor2D& terrain = *build("TerrainEditor2D: {" + fields + "}").get<TerrainEditor2D>();
        terrain.Create();
        return terrain;
    }
    static const Mesh& mesh_of(const Object& object) { return *object.get<MeshFilter>()->shared_mesh(); }
    static Points path_of(const TerrainEditor2D& terrain) { return *terrain.GetPath(TerrainEditor2D::Space::local); }
    static std::vector<float> heights_of(const TerrainEditor2D& terrain) {
        std::vector<float> heights;
        for (const Vec3& point : path_of(terrain)) heights.push_back(point.y);
        return heights;
    }
    // Changes the surface vertices only and leaves the base. `heights` may be shorter than the
    // terrain, whose other columns then keep their height, but not longer, as the ladder is
    // indexed unchecked.
    static void edit(TerrainEditor2D& terrain, const std::vector<float>& heights) {
        Points ladder = *terrain.GetVertsPos();
        for (std::size_t column = 0; column < heights.size(); ++column) ladder[2 * column].y = heights[column];
        terrain.EditTerrain(ladder, true);
    }
};

// The default 50 segments give 51 columns, so 102 vertices and 50 * 6 = 300 indexes. Texture
// coordinates are 0.3 of the position: the last surface vertex at (50, 25) gets (15, 7.5). The
// collider is in local space, while the world path adds the origin: (50, 25) + (10, 5) = (60, 30).
TEST_F(TerrainTest, ANewTerrainIsALevelLadderWithAnEdgeAlongIt) {
    Object& object = TerrainEditor2D::InstantiateTerrain2D({10, 5});
    const Mesh& mesh = mesh_of(object);
    EXPECT_EQ(mesh.name, "Terrain2D_mesh_0");
    ASSERT_EQ(mesh.vertices.size(), 102U);
    ASSERT_EQ(mesh.triangles.size(), 300U);
    EXPECT_THAT(std::vector(mesh.triangles.begin(), mesh.triangles.begin() + 6), ElementsAre(2, 1, 0, 1, 2, 3));
    EXPECT_EQ(mesh.uv[100], (Vec2{15, 7.5f}));
    EXPECT_EQ(mesh.uv[101], (Vec2{15, 0}));
    EXPECT_EQ(object.get<EdgeCollider>()->points().back(), (Vec2{50, 25}));
    EXPECT_EQ(object.get<TerrainEditor2D>()->GetPath(TerrainEditor2D::Space::world)->back(), Vec3(60, 30));
}

TEST_F(TerrainTest, NothingCanBeReadOrChangedBeforeItIsCreated) {
    // Added directly, because the `create` helper would call `Create()`.
    TerrainEditor2D& terrain = create_object("bare").add<TerrainEditor2D>();
    EXPECT_FALSE(terrain.GetVertsPos() || terrain.GetVertsPosCap() || terrain.GetPath(TerrainEditor2D::Space::local));
    EXPECT_THROW(terrain.RandomizeTerrain(true), Error);
}

TEST_F(TerrainTest, HillsEaseTowardsEachTargetFromAStandstill) {
    TerrainEditor2D& terrain = create("Width: 8, RndHillsCount: 2, RndHeight: 32, RndAmplitude: 0");
    terrain.RandomizeTerrain({0, 0}, true);
    // Each hill spans 4 columns, and each column covers a share of what is left to the target of
    // 32: 0, then 1/4, 1/2 and 3/4. From 0 that gives 0, 8, 8 + 24 / 2 = 20 and 20 + 12 * 3/4 =
    // 29. The second hill starts again with a share of 0, hence the repeated 29.
    EXPECT_THAT(heights_of(terrain), ElementsAre(0, 0, 8, 20, 29, 29, 29.75f, 30.875f, 31.71875f));
    EXPECT_EQ(terrain.get<EdgeCollider>()->points()[3], (Vec2{3, 20}));
}

TEST_F(TerrainTest, RandomHillsStayWithinBoundsWhateverTheirCount) {
    // The bounds lie 5 either side of the base height, cut off at 0.1 and 50: a height of 48
    // allows 43 to 50, not 53. The last two rows try no hills at all, and more hills than the 50
    // segments.
    const std::tuple<std::string, float, float> cases[] = {{"RndHeight: 3", 0.1f, 8},
                                                           {"RndHeight: 48", 43, 50},
                                                           {"RndHillsCount: 0", 20, 30},
                                                           {"RndHillsCount: 51", 20, 30}};
    for (const auto& [fields, lowest, highest] : cases) {
        TerrainEditor2D& terrain = create(fields);
        // The heights are random, so one round would prove little.
        for (int round = 0; round < 20; ++round) {
            terrain.RandomizeTerrain(true);
            EXPECT_THAT(heights_of(terrain), Each(AllOf(Ge(lowest), Le(highest)))) << fields;
        }
    }
}

TEST_F(TerrainTest, FixedSidesPinEditsButRandomHillsMoveTheRightOne) {
    TerrainEditor2D& terrain =
        create("Width: 10, RndHillsCount: 1, FixSides: true, LeftFixedPoint: 4, RightFixedPoint: 6");
    // All 11 columns are set to 9, and the two ends return to their fixed heights.
    edit(terrain, std::vector<float>(11, 9));
    EXPECT_THAT(heights_of(terrain), ElementsAre(4, 9, 9, 9, 9, 9, 9, 9, 9, 9, 6));
    EXPECT_EQ(terrain.get<EdgeCollider>()->points()[1].y, 25) << "an edit leaves the collider alone";

    // The hills start from the left fixed height, but the height they end at is written back to
    // `RightFixedPoint`, replacing the 6.
    terrain.RandomizeTerrain(true);
    EXPECT_EQ(heights_of(terrain).front(), 4);
    EXPECT_GT(terrain.RightFixedPoint, 19);
    EXPECT_EQ(terrain.RightFixedPoint, terrain.GetLastVertexPos().y);
}

TEST_F(TerrainTest, DeformingIsClampedAndNeedsToBeSwitchedOn) {
    TerrainEditor2D& terrain =
        create("Width: 2, GenerateCap: true, SmartCap: false, CapOffset: 0.5, Generate3DCollider: true");
    Points path{{0, -3}, {1, 12}, {2, 70}};
    // Deforming is still switched off, so the path is ignored and the surface stays level at 25.
    terrain.ApplyDeform(path);
    EXPECT_THAT(heights_of(terrain), Each(25));

    terrain.RealtimeDeformEnabled = true;
    terrain.ApplyDeform(path);
    // Heights are clamped to 0 and 50, so -3 and 70 end at those limits while 12 is kept. The
    // collider, the cap and the 3D collider must all follow.
    EXPECT_THAT(terrain.get<EdgeCollider>()->points(), ElementsAre(Vec2{0, 0}, Vec2{1, 12}, Vec2{2, 50}));
    EXPECT_EQ(terrain.GetVertsPosCap()->at(3), Vec3(1, 11.5f, -0.01f));
    EXPECT_EQ(terrain.Collider3DObj->get<MeshCollider>()->mesh->vertices.at(3), Vec3(1, 12, 2.5f));

    path.pop_back();
    // Two points for three columns: the path must match the column count.
    EXPECT_THROW(terrain.ApplyDeform(path), Error);
    terrain.GenerateCap = terrain.Generate3DCollider = false;
    // Creating again with both options off must also remove the child objects made the first time.
    terrain.Create();
    EXPECT_EQ(terrain.object().child_count(), 0);
}

TEST_F(TerrainTest, ClonesShareTheirMeshesUntilOneEditsItsOwn) {
    TerrainEditor2D& original = create("GenerateCap: true, SmartCap: false");
    TerrainEditor2D& copy = *clone(original.object()).get<TerrainEditor2D>();
    // The copy sees this change because both still use one mesh. Its own first edit, below, must
    // part them, and each cap must then follow its own surface.
    original.RandomizeTerrain(true);
    EXPECT_EQ(path_of(copy), path_of(original));

    copy.RandomizeTerrain(false);
    EXPECT_NE(path_of(copy), path_of(original));
    EXPECT_EQ(original.GetVertsPosCap()->front().y, heights_of(original).front());
    EXPECT_EQ(copy.GetVertsPosCap()->front().y, heights_of(copy).front());
}

TEST_F(TerrainTest, TheSmartCapCoversGentleStretchesOfAtLeastOneUnit) {
    TerrainEditor2D& terrain = create("Width: 4, Resolution: 2, GenerateCap: true, CapMaterial: map/meadow/cap");
    // Three gentle segments, a step of exactly the cut height, one gentle segment, and cliffs.
    edit(terrain, {10, 10.5f, 10.5f, 10.25f, 11.25f, 11.25f, 15, 20, 25});
    // Columns are 0.5 apart. The first three segments make an area from x = 0 to 1.5; the step of
    // 1 ends it, and the gentle segment after it is only 0.5 long, too short for an area. End
    // pieces one unit wide extend the cap to -1 and 2.5.
    ASSERT_EQ(terrain.SmartCapAreas.size(), 1U);
    const TerrainEditor2D::SmartCapArea& area = terrain.SmartCapAreas.front();
    EXPECT_EQ(area.VertsPoints.front().xy(), (Vec2{-1, 9.5f}));
    EXPECT_EQ(area.VertsPoints.back().xy(), (Vec2{2.5f, 9}));
    EXPECT_THAT(area.CorruptedTilesVertsPoints, ElementsAre(Vec3(1.5f, 9.25f, -0.01f), Vec3(1.5f, 10.25f, -0.01f)));

    std::vector<float> edges;
    const Mesh& cap = mesh_of(*terrain.CapObj);
    for (std::size_t top = 0; top < cap.uv.size(); top += 2) edges.push_back(cap.uv[top].x);
    // The end pieces use 0 to 0.125 and 0.875 to 1, and each full unit between them 0.125 to
    // 0.875, so a half-unit segment takes 0.375. The third segment starts a new tile and stops at
    // 0.5, which makes it the corrupted tile at x = 1.5.
    EXPECT_THAT(edges, ElementsAre(0, 0.125f, 0.125f, 0.5f, 0.5f, 0.875f, 0.125f, 0.5f, 0.875f, 1));
    EXPECT_EQ(terrain.CapObj->get<MeshRenderer>()->material, Sprite::find("map/meadow/cap"));

    // Every step is 5, so no area remains and the cap is empty rather than null.
    edit(terrain, {0, 5, 10, 15, 20, 25, 30, 35, 40});
    EXPECT_THAT(*terrain.GetVertsPosCap(), testing::IsEmpty());
}

} // namespace
} // namespace game
