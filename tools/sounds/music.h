#pragma once

#include "clip.h"

namespace sounds {

/// Sixteen lazily swung bars in C: a marimba tune, then a flute bridge.
Clip menu_music();

/// Twenty-four driving bars in A minor: a riff, a soaring chorus, and a break that winds up to the riff again.
Clip race_music();

} // namespace sounds
