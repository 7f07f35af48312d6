#pragma once

#include "core/game.h"

#include <deque>

namespace game {

/// Moves a player to the right for ever, with the camera after it, and lays random pieces of terrain ahead of it.
class Terrain2DGenerator final : public Component {
public:
    Ref<Object> Player;
    /// Carries a `TerrainEditor2D` whose terrain is created as it awakes.
    Template TerrainTemplate;

    static void describe(Schema<Terrain2DGenerator>& schema);

    /// Lays the next piece in line, from the height at which the last one ends. `terrainPos` is not used.
    void GenerateNextTerrain2D(Vec2 terrainPos);

private:
    void start() override;
    void update() override;
    void fixed_update() override;

    Vec3 _nextTerrainPos;
    /// Oldest first.
    std::deque<Ref<Object>> _createdTerrains;
};

} // namespace game
