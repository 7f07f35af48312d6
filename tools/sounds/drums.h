#pragma once

#include "dsp.h"

namespace sounds {

/// A burst of noise around `centre` that dies away.
Signal burst(double centre, double q, double decay_time, std::uint64_t seed);

/// A drum skin, or anything heavy landing: a tone that drops in pitch as it dies away.
Signal thump(double from, double to, double decay_time);

/// Air rushing past: noise that swells and fades while its colour slides.
Signal whoosh(double from, double to, double seconds);

Signal kick();
Signal snare();
Signal rim();
Signal clap();
Signal tom(double frequency);
Signal closed_hat();
Signal open_hat();
Signal shaker();
Signal cymbal();

} // namespace sounds
