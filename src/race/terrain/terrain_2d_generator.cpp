/*
 * Keeps a short queue of terrain pieces under a player that moves by itself. The first piece is
 * laid at the start; after that, each time the player passes the left end of the newest piece,
 * another is laid one width further on. A sixth piece makes the oldest one go, so the queue is
 * back to five by the end of that update.
 */
#include "race/terrain/terrain_2d_generator.h"

#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "race/terrain/terrain_editor_2d.h"

namespace game {
namespace {

constexpr std::size_t most_pieces = 5;
constexpr float player_speed = 15;
constexpr float camera_rate = 25;

struct Range {
    int least;
    int most;

    int draw() const { return game_random().integer(least, most); }
};

constexpr Range amplitudes{3, 5};
constexpr Range hill_counts{2, 7};
constexpr Range heights{20, 29};

} // namespace

REGISTER_COMPONENT(Terrain2DGenerator);

void Terrain2DGenerator::describe(Schema<Terrain2DGenerator>& schema) {
    schema.field("Player", &Terrain2DGenerator::Player);
    schema.field("TerrainTemplate", &Terrain2DGenerator::TerrainTemplate);
}

void Terrain2DGenerator::GenerateNextTerrain2D(Vec2 /*terrainPos*/) {
    Object& piece = instantiate(TerrainTemplate, {}, Pose{_nextTerrainPos});
    TerrainEditor2D& terrain = *piece.get<TerrainEditor2D>();
    terrain.RndAmplitude = static_cast<float>(amplitudes.draw());
    terrain.RndHillsCount = hill_counts.draw();
    terrain.RndHeight = static_cast<float>(heights.draw());
    if (_createdTerrains.empty()) {
        terrain.RandomizeTerrain(false);
    } else {
        // Starting at the height where the previous piece ends leaves no step at the seam. Both
        // calls pass false, so that each piece shapes its own mesh and not one that it shares with
        // its siblings.
        terrain.RandomizeTerrain(_createdTerrains.back()->get<TerrainEditor2D>()->GetLastVertexPos(), false);
    }
    // Appended last, because until here the back of the queue has to be the previous piece.
    _createdTerrains.emplace_back(piece);
}

void Terrain2DGenerator::start() {
    GenerateNextTerrain2D({});
}

void Terrain2DGenerator::update() {
    if (Player->position().x > _nextTerrainPos.x) {
        _nextTerrainPos.x += static_cast<float>(_createdTerrains.back()->get<TerrainEditor2D>()->Width);
        GenerateNextTerrain2D(_nextTerrainPos.xy());
    }
    if (_createdTerrains.size() > most_pieces) {
        destroy(_createdTerrains.front());
        _createdTerrains.pop_front();
    }
}

void Terrain2DGenerator::fixed_update() {
    Player->set_position(Player->position() + Vec2{player_speed * delta_time(), 0}.rotated(Player->angle()));
    Object& camera = Camera::main()->object();
    const Vec3 over_player(Player->position().xy(), camera.position().z);
    // The camera covers a share of the remaining distance at each step, such as half of it when a
    // step lasts 0.02 s, and keeps its own depth.
    camera.set_position(mix(camera.position(), over_player, delta_time() * camera_rate));
}

} // namespace game
