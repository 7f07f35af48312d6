#pragma once

#include "core/game.h"

namespace game {

class TerrainEditor2D;

/// A brush that follows the pointer. The primary button digs into the terrain that its trigger covers, and the
/// secondary one raises it.
class Terrain2DRealtimeDeformer final : public Component {
public:
    enum class DeformMode { Dig, Raise };

    /// The change of height for each click.
    float DeformerHardness = 0.25f;
    /// A quarter of this is the most by which each point's change differs from that.
    float DeformerNoise = 0;

    static void describe(Schema<Terrain2DRealtimeDeformer>& schema);

    void DeformTerrain(DeformMode deformMode);

private:
    void awake() override;
    void update() override;
    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;

    std::vector<Ref<TerrainEditor2D>> _curTerrains;
};

} // namespace game
