#pragma once

#include "playtest/playtest.h"

namespace game {

/// Random taps, holds, drags and keys from the playtest's seed, for that many seconds.
void run_monkey(Playtest& playtest, double seconds);

} // namespace game
