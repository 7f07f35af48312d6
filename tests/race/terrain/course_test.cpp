#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "race/finish_flag.h"
#include "race/game_manager.h"
#include "race/terrain/course_plan.h"
#include "race/terrain/roadside.h"
#include "race/terrain/rope_bridge.h"
#include "race/terrain/stream.h"
#include "race/terrain/terrain_editor_2d.h"
#include "support/content_counts.h"
#include "support/engine_test.h"
#include "support/game_test.h"

#include <map>
#include <set>

namespace game {
namespace {

struct Corner {
    Vec2 position;
    Vec2 uv;
};
using Triangle = std::array<Corner, 3>;

std::vector<Triangle> triangles_of(const Object& object) {
    const Mesh& mesh = *object.get<MeshFilter>()->shared_mesh();
    std::vector<Triangle> triangles;
    for (std::size_t first = 0; first + 2 < mesh.triangles.size(); first += 3) {
        Triangle& triangle = triangles.emplace_back();
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const auto vertex = static_cast<std::size_t>(mesh.triangles[first + corner]);
            triangle[corner] = {mesh.vertices[vertex].xy(), mesh.uv[vertex]};
        }
    }
    return triangles;
}

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The texture coordinates at `point`, when it lies in the triangle or on its edge.
std::optional<Vec2> uv_at(const Triangle& triangle, Vec2 point) {
    const auto& [a, b, c] = triangle;
    const float area = cross(b.position - a.position, c.position - a.position);
    if (area == 0) return std::nullopt;
    const float to_b = cross(point - a.position, c.position - a.position) / area;
    const float to_c = cross(b.position - a.position, point - a.position) / area;
    constexpr float slack = 1e-4f;
    if (to_b < -slack || to_c < -slack || to_b + to_c > 1 + slack) return std::nullopt;
    return a.uv + (b.uv - a.uv) * to_b + (c.uv - a.uv) * to_c;
}

class CourseTest : public GameTest, public testing::WithParamInterface<int> {};

// The ground's columns stop a little below the road, and blocks of soil fill the rest: together they must leave no gap
// and show the picture as one.
TEST_P(CourseTest, TheGroundAndItsSoilFillAllBeneathTheRoadAsOnePicture) {
    options.game.scene = fmt::format("Level{}", GetParam());
    play().wait(0);
    const Ref<Object> ground = find_with_tag("Ground");
    ASSERT_TRUE(ground);
    const Ref<Object> soil = ground->find("Soil");
    ASSERT_TRUE(soil);

    std::map<int, std::vector<Triangle>> by_metre;
    std::array<float, 2> areas{};
    for (const Object* part : {ground.get(), soil.get()})
        for (const Triangle& triangle : triangles_of(*part)) {
            const auto [left, right] =
                std::minmax({triangle[0].position.x, triangle[1].position.x, triangle[2].position.x});
            for (int metre = static_cast<int>(std::floor(left)); metre <= static_cast<int>(right); ++metre)
                by_metre[metre].push_back(triangle);
            areas[part == soil.get()] += std::abs(
                cross(triangle[1].position - triangle[0].position, triangle[2].position - triangle[0].position));
        }
    // Most of it is soil, which costs little to draw.
    EXPECT_GT(areas[1], areas[0] * 2);

    const TerrainEditor2D::Points road = *ground->get<TerrainEditor2D>()->GetPath(TerrainEditor2D::Space::local);
    int gaps = 0;
    int seams = 0;
    for (std::size_t column = 0; column + 1 < road.size(); ++column) {
        // Between two columns of the road, from its lower end down to the base.
        const Vec2 left = road[column].xy();
        const Vec2 right = road[column + 1].xy();
        const float x = left.x + (right.x - left.x) * 0.37f;
        const float top = std::min(left.y, right.y);
        for (int row = 0; top - 0.01f - 0.43f * static_cast<float>(row) > 0; ++row) {
            const float y = top - 0.01f - 0.43f * static_cast<float>(row);
            std::optional<Vec2> first;
            for (const Triangle& triangle : by_metre[static_cast<int>(std::floor(x))]) {
                const std::optional<Vec2> uv = uv_at(triangle, {x, y});
                if (!uv) continue;
                if (!first) first = uv;
                seams += (*uv - *first).length() > 1e-3f;
            }
            gaps += !first;
        }
    }
    EXPECT_EQ(gaps, 0);
    EXPECT_EQ(seams, 0);
}

/// How far `point` lies from the segment between `from` and `to`.
float distance_to(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    const Vec2 off = point - from;
    const float along = std::clamp((off.x * way.x + off.y * way.y) / (way.x * way.x + way.y * way.y), 0.0f, 1.0f);
    return (point - (from + way * along)).length();
}

// Where the road runs nearly straight, the cap is drawn in longer pieces, and nowhere by more than a hair off its path.
TEST_P(CourseTest, TheCapFollowsTheRoadInFewerPiecesThanItHasColumns) {
    options.game.scene = fmt::format("Level{}", GetParam());
    play().wait(0);
    const Ref<Object> ground = find_with_tag("Ground");
    ASSERT_TRUE(ground);
    const Mesh& cap = *ground->get<TerrainEditor2D>()->CapObj->get<MeshFilter>()->shared_mesh();
    const std::size_t columns = cap.vertices.size() / 2;

    std::set<std::size_t> drawn;
    for (const int vertex : cap.triangles) drawn.insert(static_cast<std::size_t>(vertex) / 2);
    ASSERT_GE(drawn.size(), 2U);
    EXPECT_EQ(*drawn.begin(), 0U);
    EXPECT_EQ(*drawn.rbegin(), columns - 1);
    EXPECT_EQ(cap.triangles.size(), 6 * (drawn.size() - 1));
    EXPECT_LT(drawn.size(), columns * 9 / 10);

    float farthest = 0;
    std::size_t longest = 0;
    for (auto left = drawn.begin(), right = std::next(left); right != drawn.end(); left = right++) {
        longest = std::max(longest, *right - *left);
        for (std::size_t column = *left + 1; column < *right; ++column)
            for (std::size_t side = 0; side < 2; ++side)
                farthest = std::max(farthest, distance_to(cap.vertices[2 * column + side].xy(),
                                                          cap.vertices[2 * *left + side].xy(),
                                                          cap.vertices[2 * *right + side].xy()));
    }
    EXPECT_LE(farthest, 0.0101f);
    // So that a long straight road costs no more to build than any other.
    EXPECT_LE(longest, 64U);
}

// The race stands each flag behind its finish point, where the road need not be level, and the foot is flat.
TEST_P(CourseTest, EachFlagStandsOnTheRoadWhereItIsDrawn) {
    options.game.scene = fmt::format("Level{}", GetParam());
    const GameManager& run = *(play().wait(1), GameManager::Instance);
    for (const Ref<Object>& flag : {run.finish_point_1_star, run.finish_point_2_star, run.finish_point_3_star}) {
        const Object& pole = *flag->get<FinishFlag>()->pole;
        const Rect drawn = pole.get<SpriteRenderer>()->bounds();
        for (const float x : {drawn.min.x, pole.position().x, drawn.max.x}) {
            SCOPED_TRACE(fmt::format("the flag at {} m, its foot at {} m", flag->position().x, x));
            const float below = cast_ray({x, GameManager::HIGH_OF_SPAWN}, {0, -1}, 100).point.y - pole.position().y;
            // Nowhere above the road, and in the grass by no more than its blades.
            EXPECT_GE(below, -0.005f);
            EXPECT_LE(below, 0.15f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMap, CourseTest, testing::Range(0, maps_in_content()));

class CoursePartsTest : public engine::EngineTest {};

// Each of these would have hung the race's loading, built a bridge of millions of bodies, or drawn nothing but NaN.
TEST_F(CoursePartsTest, ValuesThatCannotBeBuiltAreRefused) {
    using Shape = CourseFeature::Shape;
    const CoursePlan plan({{Shape::flag, 12}, {Shape::hills, 200, 2, 4}, {Shape::flag, 12}, {Shape::flag, 12}});
    const auto plant = [&](const char* spacing) {
        build(fmt::format("Roadside: {{spacing: {}}}", spacing)).get<Roadside>()->plant(plan);
    };
    const auto hang = [&](const char* fields) {
        build(fmt::format("RopeBridge: {{{}}}", fields)).get<RopeBridge>()->hang({0, 0}, {30, -1});
    };
    EXPECT_THROW(plant("[0, 0]"), Error);
    EXPECT_THROW(plant("[-3, 5]"), Error);
    EXPECT_THROW(plant("[8, 4]"), Error);
    EXPECT_THROW(hang("plank_length: 0"), Error);
    EXPECT_THROW(hang("plank_length: -1.5"), Error);
    EXPECT_THROW(hang("plank_length: 0.0001"), Error);
    EXPECT_THROW(hang("plank_length: 1.5, slack: .nan"), Error);
    EXPECT_THROW(build("{MeshRenderer: {}, Stream: {}}").get<Stream>()->fill({{0, 0}, {10, 2}}), Error);

    // What the maps use is built.
    build("Roadside: {spacing: [6, 15]}").get<Roadside>()->plant(plan);
    Object& stream = build("{MeshRenderer: {material: race/water}, Stream: {}}");
    stream.get<Stream>()->fill({{0, 0}, {10, 2}});
    EXPECT_EQ(stream.get<MeshFilter>()->shared_mesh()->vertices.size(), 4U);
}

} // namespace
} // namespace game
