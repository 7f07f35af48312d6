/*
 * Starts the game on scenes it must refuse, one unknown and one that only boots it, and checks the
 * reason given. Quitting after each row lets the next start afresh.
 */
#include "support/game_test.h"

namespace game {
namespace {

using testing::HasSubstr;

TEST_F(GameTest, TheFirstSceneMustBeOneThatCanBeGoneTo) {
    const std::pair<const char*, const char*> cases[] = {
        {"Nowhere", "there is no scene \"Nowhere\" to go to"},
        {"Boot", "the scene \"Boot\" starts the game, and cannot be gone to"},
    };
    for (const auto& [scene, problem] : cases) {
        options.game.scene = scene;
        EXPECT_THAT([&] { play().start(); }, testing::ThrowsMessage<Error>(HasSubstr(problem))) << scene;
        quit();
    }
}

} // namespace
} // namespace game
