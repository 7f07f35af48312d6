/*
 * Builds the terrain mesh as the object awakes, then randomizes it when `hilly` is set. The object
 * must carry a `TerrainEditor2D`.
 */
#include "race/terrain/terrain_starter.h"

#include "race/terrain/terrain_editor_2d.h"

namespace game {

REGISTER_COMPONENT(TerrainStarter);

void TerrainStarter::describe(Schema<TerrainStarter>& schema) {
    schema.field("hilly", &TerrainStarter::hilly);
}

void TerrainStarter::awake() {
    TerrainEditor2D& terrain = *get<TerrainEditor2D>();
    terrain.Create();
    if (hilly) terrain.RandomizeTerrain(true);
}

} // namespace game
