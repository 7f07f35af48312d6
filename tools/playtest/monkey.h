#pragma once

#include "playtest/playtest.h"

namespace game {

/// Random taps, holds, drags and keys from the playtest's seed, for that many seconds.
/// Fails as soon as a balance of coins, gold or nitro is negative.
void run_monkey(Playtest& playtest, double seconds);
/// Goes back to the home screen's map page by Escape and by close, back and home buttons, as a player would, and
/// fails when that cannot be done.
void leave(Playtest& playtest);

} // namespace game
