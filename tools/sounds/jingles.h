#pragma once

#include "clip.h"

// Short pieces of music. They keep to the notes of C major, which both songs share.
namespace sounds {

Clip unlock_fanfare();
Clip small_gold_shine();
Clip big_gold_shine();

/// These two start together when a race is won, so they share their rhythm and harmony.
Clip victory_fanfare();
Clip victory_applause();
Clip defeat();

Clip cheer_great();
Clip cheer_awesome();
Clip cheer_amazing();
Clip cheer_woohoo();
Clip cheer_wow();

} // namespace sounds
