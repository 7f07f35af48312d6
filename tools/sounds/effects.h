/*
 * Declares the sounds of menus, pickups, driving and crashes, each rendered afresh as a finished
 * clip.
 */
#pragma once

#include "clip.h"

namespace sounds {

Clip click();
Clip swipe();
Clip refusal();
Clip till();
Clip upgrade();

Clip coin_pickup();
Clip coin_reward();
Clip coin_shower();
Clip gold_pickup();

Clip fuel_warning();
Clip refuel();
Clip nitro();

Clip crash_crunch();
Clip crash_hubcap();
Clip crash_spring();
Clip crash_glass();

} // namespace sounds
