#include "race/terrain/course.h"

#include "race/terrain/roadside.h"
#include "race/terrain/rope_bridge.h"
#include "race/terrain/stream.h"
#include "race/terrain/terrain_editor_2d.h"

namespace game {
namespace {

/// Below the lowest point of the road, deeper than any window shows.
constexpr float soil_depth = 70;
/// Metres of ground that one repeat of its picture covers.
constexpr float soil_tile = 10.24f;
/// The cap stands square to the road as it runs over this many columns to either side, so that it never folds.
constexpr std::size_t cap_stiffness = 3;
/// How far, in metres, the cap may stray from the road where it is drawn in fewer pieces: a third of a pixel at the
/// closest the camera comes.
constexpr float cap_tolerance = 0.01f;
/// In columns. Longer pieces would save little, and a long straight road would cost its building ever more.
constexpr std::size_t longest_cap_piece = 64;
/// Of a gorge's depth.
constexpr float flooded_share = 0.5f;
/// The ground's columns reach this far below the lowest point of the road over their block of soil, which fills the
/// rest in one piece. Without a graphics card, the many tall and thin columns would cost several times their area,
/// and a software driver fills the screen's tiles that any slanted edge crosses on a slower path: so the blocks are
/// two metres wide, and the columns end just below the road.
constexpr float column_depth = 0.25f;
constexpr std::size_t columns_per_block = 4;
constexpr std::size_t blocks_per_bed = 8;

/// The top of each block of soil, from left to right.
std::vector<float> block_tops(const TerrainEditor2D::Points& ladder) {
    const std::size_t columns = ladder.size() / 2;
    std::vector<float> tops;
    for (std::size_t first = 0; first + 1 < columns; first += columns_per_block) {
        float lowest = ladder[2 * first].y;
        for (std::size_t column = first; column <= std::min(first + columns_per_block, columns - 1); ++column)
            lowest = std::min(lowest, ladder[2 * column].y);
        tops.push_back(std::max(lowest - column_depth, 0.0f));
    }
    return tops;
}

/// Stands each column on the blocks on either side of it, so that no gap is left between the two.
void set_bases(TerrainEditor2D::Points& ladder, const std::vector<float>& tops) {
    const std::size_t columns = ladder.size() / 2;
    for (std::size_t column = 0; column < columns; ++column) {
        float base = std::numeric_limits<float>::infinity();
        if (column > 0) base = tops[(column - 1) / columns_per_block];
        if (column + 1 < columns) base = std::min(base, tops[column / columns_per_block]);
        ladder[2 * column + 1].y = base;
    }
}

/// Whether both vertices of the column `middle` lie within `tolerance` of where a straight quad from the column `from`
/// to the column `to` would show them, by how far along its picture they are.
bool is_on_the_way(const Mesh& mesh, std::size_t from, std::size_t middle, std::size_t to, float tolerance) {
    const float along = (mesh.uv[2 * middle].x - mesh.uv[2 * from].x) / (mesh.uv[2 * to].x - mesh.uv[2 * from].x);
    if (!(along > 0 && along < 1)) return false;
    for (std::size_t side = 0; side < 2; ++side) {
        const Vec3 seen = mesh.vertices[2 * middle + side];
        const Vec3 shown = mix(mesh.vertices[2 * from + side], mesh.vertices[2 * to + side], along);
        if ((shown - seen).length() > tolerance) return false;
    }
    return true;
}

/// Draws the columns of a ladder, whose vertices go in pairs from left to right with the picture running along them,
/// as few quads of at most `longest` columns as keep within `tolerance`. A software driver pays for each triangle much
/// more than for its pixels. The vertices stay as they are.
void join_straight_columns(Mesh& mesh, float tolerance, std::size_t longest) {
    const std::size_t columns = mesh.vertices.size() / 2;
    std::vector<int> triangles;
    for (std::size_t from = 0; from + 1 < columns;) {
        const auto reaches = [&](std::size_t to) {
            for (std::size_t middle = from + 1; middle < to; ++middle)
                if (!is_on_the_way(mesh, from, middle, to, tolerance)) return false;
            return true;
        };
        std::size_t to = from + 1;
        while (to + 1 < columns && to + 1 - from <= longest && reaches(to + 1)) ++to;
        const int left = static_cast<int>(2 * from);
        const int right = static_cast<int>(2 * to);
        triangles.insert(triangles.end(), {right, left + 1, left, left + 1, right, right + 1});
        from = to;
    }
    mesh.triangles = std::move(triangles);
}

} // namespace

REGISTER_COMPONENT(Course);

void Course::describe(Schema<Course>& schema) {
    schema.field("features", &Course::features);
    schema.field("terrain", &Course::terrain);
    schema.field("flags", &Course::flags);
    schema.field("start_wall", &Course::start_wall);
    schema.field("end_wall", &Course::end_wall);
    schema.field("bridge", &Course::bridge);
    schema.field("roadside", &Course::roadside);
}

void Course::awake() {
    const CoursePlan plan(features);
    build_ground(plan);
    drape_cap();
    for (std::size_t flag = 0; flag < flags.size(); ++flag)
        flags[flag]->set_position(plan.point_at(plan.flags()[flag]));
    start_wall->set_position(plan.point_at(plan.first_x()));
    end_wall->set_position(plan.point_at(plan.last_x()));
    for (const CoursePlan::Span& span : plan.bridges()) {
        const Object& crossing = instantiate(bridge, object());
        crossing.get<RopeBridge>()->hang(span.from, span.to);
        const float bed = std::min(span.from.y, span.to.y) - span.depth;
        crossing.get<Stream>()->fill({{span.from.x, bed}, {span.to.x, bed + span.depth * flooded_share}});
    }
    roadside->plant(plan);
}

void Course::build_ground(const CoursePlan& plan) {
    Rect bounds{plan.ground().front(), plan.ground().front()};
    for (const Vec2& point : plan.ground()) bounds = bounds.including(point);
    bounds.min.y = std::floor(bounds.min.y) - soil_depth;

    TerrainEditor2D::Points ladder;
    for (const Vec2& point : plan.ground())
        ladder.insert(ladder.end(), {Vec3(point - bounds.min), Vec3(point.x - bounds.min.x, 0)});

    terrain->object().set_position(bounds.min);
    terrain->Width = static_cast<int>(std::lround(bounds.size().x));
    terrain->Height = static_cast<int>(std::ceil(bounds.size().y));
    terrain->Resolution = CoursePlan::samples_per_metre;
    terrain->MainTextureSize = static_cast<int>(std::lround(bounds.size().x / soil_tile));
    terrain->Create();
    const std::vector<float> tops = block_tops(ladder);
    set_bases(ladder, tops);
    terrain->EditTerrain(ladder, true);
    terrain->UpdateCollider2D();
    lay_soil(tops);
}

void Course::lay_soil(const std::vector<float>& tops) {
    const Mesh& ground = *terrain->get<MeshFilter>()->shared_mesh();
    const MeshRenderer& ground_renderer = *terrain->get<MeshRenderer>();
    Object& soil = create_object("Soil", terrain->object());
    Mesh& mesh = soil.add<MeshFilter>().own_mesh();
    mesh.name = "Soil";
    // Mapped as the ground is, so that where the two overlap they show the same pixels.
    const float v_per_metre = static_cast<float>(terrain->MainTextureSize) / static_cast<float>(terrain->Width);
    const std::size_t last_column = ground.vertices.size() / 2 - 1;
    // From the column `left` to the column `right`, and from `bottom` up to `top`.
    const auto add_piece = [&](std::size_t left, std::size_t right, float bottom, float top) {
        if (top <= bottom) return;
        const int first = static_cast<int>(mesh.vertices.size());
        for (const std::size_t column : {left, std::min(right, last_column)}) {
            const Vec3& base = ground.vertices[2 * column + 1];
            const float u = ground.uv[2 * column].x;
            mesh.vertices.insert(mesh.vertices.end(), {{base.x, top, base.z}, {base.x, bottom, base.z}});
            mesh.uv.insert(mesh.uv.end(), {{u, top * v_per_metre}, {u, bottom * v_per_metre}});
        }
        mesh.triangles.insert(mesh.triangles.end(), {first + 2, first + 1, first, first + 1, first + 2, first + 3});
    };
    // Each block stands on a bed that it shares with its neighbours: a software driver fills a few wide pieces far
    // faster than many narrow ones.
    for (std::size_t first_block = 0; first_block < tops.size(); first_block += blocks_per_bed) {
        const std::size_t end_block = std::min(first_block + blocks_per_bed, tops.size());
        const float bed = std::max(*std::min_element(tops.begin() + static_cast<long>(first_block),
                                                     tops.begin() + static_cast<long>(end_block)),
                                   0.0f);
        add_piece(first_block * columns_per_block, end_block * columns_per_block, 0, bed);
        for (std::size_t block = first_block; block < end_block; ++block)
            add_piece(block * columns_per_block, (block + 1) * columns_per_block, bed, tops[block]);
    }
    mesh.colors.assign(mesh.vertices.size(), ground.colors.empty() ? Color() : ground.colors.front());
    mesh.recompute_bounds();

    MeshRenderer& renderer = soil.add<MeshRenderer>();
    renderer.material = ground_renderer.material;
    renderer.layer = ground_renderer.layer;
    renderer.order = ground_renderer.order;
}

void Course::drape_cap() {
    const TerrainEditor2D::Points road = terrain->GetPath(TerrainEditor2D::Space::local).value();
    const float tile_length = terrain->CapMaterial.world_rect().size().x;
    Mesh& cap = terrain->CapObj->get<MeshFilter>()->own_mesh();
    float travelled = 0;
    for (std::size_t column = 0; column < road.size(); ++column) {
        const Vec3 behind = road[column - std::min(column, cap_stiffness)];
        const Vec2 heading = (road[std::min(column + cap_stiffness, road.size() - 1)] - behind).xy();
        const Vec2 up = Vec2{-heading.y, heading.x} / heading.length();
        if (column > 0) travelled += (road[column] - road[column - 1]).length();

        for (const std::size_t vertex : {2 * column, 2 * column + 1}) {
            Vec3& corner = cap.vertices[vertex];
            corner = {road[column].xy() + up * (corner.y - road[column].y), corner.z};
            cap.uv[vertex].x = travelled / tile_length;
        }
    }
    join_straight_columns(cap, cap_tolerance, longest_cap_piece);
    cap.recompute_bounds();
}

} // namespace game
