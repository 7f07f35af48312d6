#include "support/game_test.h"

#include "playtest/script.h"

#include <sstream>

namespace game {

GameTest::~GameTest() {
    quit();
    EXPECT_THAT(log::take_errors(), testing::IsEmpty());
}

Playtest& GameTest::play() {
    if (!playtest_) playtest_.emplace(options);
    return *playtest_;
}

void GameTest::script(const std::string& commands) {
    std::istringstream lines(commands);
    run_script(play(), lines, "script");
}

} // namespace game
