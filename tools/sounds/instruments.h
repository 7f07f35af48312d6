#pragma once

#include "dsp.h"

namespace sounds {

/// Sounds one note held for `seconds`. The result includes the release; struck instruments just ring out.
using Instrument = Signal (*)(double frequency, double seconds);

/// One way in which a struck object rings.
struct Mode {
    double ratio, gain, decay_time;
};
Signal struck(double frequency, const std::vector<Mode>& modes);

Signal marimba(double frequency, double seconds);
Signal bell(double frequency, double seconds);
Signal coin(double frequency, double seconds);
Signal electric_piano(double frequency, double seconds);
Signal plucked(double frequency, double seconds);
Signal power_chord(double frequency, double seconds);
Signal round_bass(double frequency, double seconds);
Signal punchy_bass(double frequency, double seconds);
Signal flute(double frequency, double seconds);
Signal brass(double frequency, double seconds);
Signal muted_horn(double frequency, double seconds);
Signal lead(double frequency, double seconds);
Signal strings(double frequency, double seconds);

/// A slide whistle going from one frequency to another.
Signal slide(double from, double to, double seconds);

} // namespace sounds
