#include "support/game_test.h"

#include "engine/render/screen.h"
#include "playtest/script.h"

#include <cmath>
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

void GameTest::draw_for(double seconds) {
    const auto count = static_cast<int>(std::ceil(seconds / play().frame_seconds()));
    Screen::get().for_tests.awaits_pictures_made_ahead = true;
    for (int frame = 0; frame < count; ++frame) {
        play().frame();
        Screen::get().capture();
    }
}

} // namespace game
