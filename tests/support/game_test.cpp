/*
 * Starts the game on first use, and steps, draws and ends it for the tests.
 */
#include "support/game_test.h"

#include "engine/render/screen.h"
#include "playtest/script.h"

#include <cmath>
#include <sstream>

namespace game {

GameTest::~GameTest() {
    // Harmless if no game was started; otherwise errors from its ending reach the check below.
    quit();
    EXPECT_THAT(log::take_errors(), testing::IsEmpty());
}

Playtest& GameTest::play() {
    // `options` are read here alone, so a later change waits for `quit()` and the next call.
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

bool GameTest::is_seen(Object& part) {
    // Counted in frames, a picture made anew on the spare threads lands in the first frame rather than between the two.
    Screen::get().for_tests.awaits_pictures_made_ahead = true;
    const auto& capture = Screen::get().capture;
    // This capture is dropped: it gets new pictures made before the two that are compared.
    capture();
    const Pixmap shown = capture();
    part.set_active(false);
    const Pixmap hidden = capture();
    part.set_active(true);
    // For one colour channel of one pixel: 100 against 108 is no change, 100 against 109 is.
    constexpr int least_change = 8;
    for (std::size_t at = 0; at < shown.rgba.size(); ++at)
        if (std::abs(shown.rgba[at] - hidden.rgba[at]) > least_change) return true;
    return false;
}

} // namespace game
