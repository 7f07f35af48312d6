#pragma once

#include "core/game.h"

namespace game {

/// Creates the terrain of its object's `TerrainEditor2D` as it awakes, since a content file cannot hold a mesh.
class TerrainStarter final : public Component {
public:
    /// Random hills in place of level ground.
    bool hilly = false;

    static void describe(Schema<TerrainStarter>& schema);

private:
    void awake() override;
};

} // namespace game
