/*
 * Plays the two terrain demo scenes through the real game loop and compares the surface with what
 * it was or with its neighbours. One scene is left to run while its pieces follow the player; the
 * other is edited by clicks sent at screen positions.
 */
#include "engine/render/camera.h"
#include "race/terrain/terrain_editor_2d.h"
#include "support/game_test.h"

namespace game {
namespace {

using TerrainDemosTest = GameTest;

TerrainEditor2D::Points surface_of(const TerrainEditor2D& terrain) {
    return *terrain.GetPath(TerrainEditor2D::Space::world);
}

TEST_F(TerrainDemosTest, FivePiecesJoinUpAndAlwaysReachPastThePlayer) {
    options.game.scene = "TerrainEndless";
    play().wait(60);
    const float player_x = find_named("Player")->position().x;
    // The player covers 15 units a second from x = 50, so it is near 950 after a minute.
    EXPECT_NEAR(player_x, 50 + 15 * 60, 2);
    EXPECT_NEAR(Camera::main()->object().position().x, player_x, 1);

    const auto pieces = find_all_of_type<TerrainEditor2D>();
    ASSERT_EQ(pieces.size(), 5U);
    // Relies on the pieces being listed from left to right, each starting exactly where the one
    // before ends.
    for (std::size_t next = 1; next < pieces.size(); ++next) {
        EXPECT_EQ(surface_of(*pieces[next]).front(), surface_of(*pieces[next - 1]).back());
        EXPECT_NE(surface_of(*pieces[next]).front().y, surface_of(*pieces[next]).back().y);
    }
    EXPECT_GE(pieces.back()->object().position().x, player_x);
}

TEST_F(TerrainDemosTest, ClicksDigAndRaiseOnlyWhatTheBrushCovers) {
    options.game.scene = "TerrainDig";
    play().start();
    const TerrainEditor2D& terrain = *find_of_type<TerrainEditor2D>();
    const TerrainEditor2D::Points before = surface_of(terrain);
    const auto click = [&](Vec3 point, bool is_primary, int times) {
        const Vec2 pointer = Camera::main()->world_to_screen(point).xy();
        play().send({InputEvent::Kind::hover, pointer});
        for (int done = 0; done < times; ++done) {
            play().wait(0.1);
            if (is_primary)
                play().tap_at(pointer);
            else
                play().send({InputEvent::Kind::secondary_down, pointer});
        }
        play().frame();
    };

    // Six units above the surface is out of the brush's reach, so nothing may change.
    click(before[100] + Vec3(0, 6), true, 1);
    EXPECT_EQ(surface_of(terrain), before);

    // Each primary click digs about 0.25 and each secondary click raises as much: 5 clicks give
    // -1.25, 4 give +1. Column 100 lies ten columns from both and must stay exactly as it was.
    click(before[90], true, 5);
    click(before[110], false, 4);
    EXPECT_NEAR(surface_of(terrain)[90].y, before[90].y - 1.25f, 0.25f);
    EXPECT_NEAR(surface_of(terrain)[110].y, before[110].y + 1, 0.2f);
    EXPECT_EQ(surface_of(terrain)[100], before[100]);
}

} // namespace
} // namespace game
