#pragma once

#include "dsp.h"

#include <filesystem>

namespace sounds {

/// One channel, or left and right, of equal length.
using Clip = std::vector<Signal>;

/// Finishes a sound that plays once: a touch of room, no rumble or DC, no silent tail, both ends at zero.
Clip one_shot(Signal signal, double room = 0);

/// Turns the highest peaks of a loop down by up to `ratio`, smoothly and across the seam.
Clip limited(Clip loop, double ratio);

/// Writes 16-bit PCM, scaled so that the highest sample is `level`. Throws if the clip is silent or unwritable.
void write_wav(const std::filesystem::path& path, const Clip& clip, double level);

} // namespace sounds
