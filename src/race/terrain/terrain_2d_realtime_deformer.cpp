/*
 * Turns clicks into changes of the terrain's surface. The trigger callbacks keep the list of
 * terrains in contact, and each click takes the surface path of every one of them, shifts the
 * points inside the brush and hands the whole path back to the terrain. The terrain has the last
 * word: it ignores the path unless its realtime deforming is enabled, and it limits the heights.
 */
#include "race/terrain/terrain_2d_realtime_deformer.h"

#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/ui/input.h"
#include "race/terrain/terrain_editor_2d.h"

namespace game {
namespace {

constexpr float noise_share = 0.25f;

} // namespace

REGISTER_COMPONENT(Terrain2DRealtimeDeformer);

void Terrain2DRealtimeDeformer::describe(Schema<Terrain2DRealtimeDeformer>& schema) {
    schema.field("DeformerHardness", &Terrain2DRealtimeDeformer::DeformerHardness);
    schema.field("DeformerNoise", &Terrain2DRealtimeDeformer::DeformerNoise);
}

void Terrain2DRealtimeDeformer::awake() {
    object().get_or_add<RigidBody>();
}

void Terrain2DRealtimeDeformer::update() {
    const Input& input = Input::get();
    const Camera& camera = *Camera::main();
    // At the brush's own depth: under a perspective camera, every point at depth 0 is the camera itself.
    const float depth = object().position().z - camera.object().position().z;
    object().set_position({camera.screen_to_world({input.pointer_position(), depth}).xy(), object().position().z});

    if (input.was_primary_pressed()) DeformTerrain(DeformMode::Dig);
    if (input.was_secondary_pressed()) DeformTerrain(DeformMode::Raise);
}

void Terrain2DRealtimeDeformer::DeformTerrain(DeformMode deformMode) {
    const Collider& brush = *get<Collider>();
    const float change = deformMode == DeformMode::Raise ? DeformerHardness : -DeformerHardness;
    const float noise = DeformerNoise * noise_share;
    // A copy, since a terrain's new collider may end its contact with the brush.
    for (const Ref<TerrainEditor2D>& terrain : std::vector(_curTerrains)) {
        // A terrain that is gone or has no mesh yet gives no path and is passed over.
        auto path = terrain ? terrain->GetPath(TerrainEditor2D::Space::local) : std::nullopt;
        if (!path) continue;
        for (Vec3& point : *path) {
            // The path is local to the terrain, so its position is added before the test against
            // the brush.
            if (!brush.contains(point.xy() + terrain->object().position().xy())) continue;
            point.y += change;
            // Drawn afresh for each point: a hardness of 0.25 and a noise of 0.4 raise a point by
            // 0.15 to 0.35.
            if (noise > 0) point.y += game_random().real(-noise, noise);
        }
        terrain->ApplyDeform(*path);
    }
}

void Terrain2DRealtimeDeformer::on_trigger_enter(Collider& other) {
    // Colliders without a terrain editor are ignored.
    if (const Ref<TerrainEditor2D> terrain = other.get<TerrainEditor2D>()) _curTerrains.push_back(terrain);
}

void Terrain2DRealtimeDeformer::on_trigger_exit(Collider& other) {
    std::erase(_curTerrains, other.get<TerrainEditor2D>());
}

} // namespace game
