#pragma once

#include "instruments.h"

#include <string_view>

namespace sounds {

constexpr int steps_per_bar = 8;

/// Music is counted in steps (eighth notes) of `step` seconds. `swing` delays every second one by that fraction.
struct Tempo {
    double step;
    double swing = 0;

    double time_of(double steps) const;
};

/// The frequency of a note written like "A4", "C#5" or "Bb2". Throws on anything else.
double pitch(std::string_view note);

/// Plays a line such as "C5 E5:2 - C4+G4:4 |": notes, rests and chords, one step long unless a length follows.
/// Throws when a bar line is out of place. Notes sound for `legato` of their length.
Signal play(Instrument instrument, std::string_view line, Tempo tempo, double legato = 0.85);

/// Plays a drum pattern of half steps, in which 'X' is a full hit, 'x' a light one and anything else a rest.
Signal beat(const Signal& drum, std::string_view pattern, Tempo tempo);

} // namespace sounds
