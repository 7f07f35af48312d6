/*
 * Loads the tutorial with its stored flag already at 1, closes it and expects its heading to be
 * gone.
 */
#include "race/tutorial_gui.h"

#include "support/game_test.h"

namespace game {
namespace {

using TutorialTest = GameTest;

TEST_F(TutorialTest, CanBeClosedOnceItHasBeenCompleted) {
    script("set \"tutorial show\" int 1\n wait 1");
    tutorial_GUI::load();
    script("wait 1\n tap tutorial/panel/close_btn\n expect no-text \"HOW TO DRIVE\"");
}

} // namespace
} // namespace game
