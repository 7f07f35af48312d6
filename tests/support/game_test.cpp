#include "support/game_test.h"

#include "engine/render/screen.h"
#include "playtest/script.h"

#include <chrono>
#include <cmath>
#include <sstream>
#include <thread>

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
    for (int frame = 0; frame < count; ++frame) {
        play().frame();
        Screen::get().capture();
        // The time that a frame leaves to spare threads.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

} // namespace game
