#pragma once

#include "core/game.h"
#include "playtest/playtest.h"

#include <gmock/gmock.h>

#include <optional>

namespace game {

/// The whole game on its real content. Change `options` first; then `play()` opens the stored settings, and the game
/// starts at the first step that is asked of it.
class GameTest : public testing::Test {
protected:
    ~GameTest() override;

    Playtest& play();
    /// Runs `playtest` commands.
    void script(const std::string& commands);
    /// Runs frames for that long, each drawn as a window would draw it, so that what is foreseen is made and shown.
    void draw_for(double seconds);
    /// Ends the game. The next `play()` is a new launch, on `options.game.data_folder` if one is set.
    void quit() { playtest_.reset(); }
    /// Whether showing `part` rather than hiding it changes the picture of the screen by more than a few levels.
    static bool is_seen(Object& part);

    PlaytestOptions options;

private:
    std::optional<Playtest> playtest_;
};

} // namespace game
