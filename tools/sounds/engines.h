#pragma once

#include "clip.h"

// Each engine is a loop at idle. The game plays it up to 2.4 times faster, so all are kept dark.
namespace sounds {

Clip jeep_engine();
Clip pickup_engine();
Clip police_engine();
Clip hot_rod_engine();
Clip muscle_engine();
Clip lorry_engine();
Clip monster_engine();

/// A starter, the engine catching, and a rev. Both end before the game cuts them off at two seconds.
Clip light_start();
Clip heavy_start();

} // namespace sounds
