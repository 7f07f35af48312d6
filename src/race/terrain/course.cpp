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
/// Of a gorge's depth.
constexpr float flooded_share = 0.5f;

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
    terrain->EditTerrain(ladder, true);
    terrain->UpdateCollider2D();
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
    cap.recompute_bounds();
}

} // namespace game
