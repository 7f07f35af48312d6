/*
 * Computes the samples of single notes by two routes. Struck sounds add up decaying sine partials
 * and ring for a time of their own, while held sounds pass a function of time to `held`, which
 * adds a release and fades both ends. Where the pitch moves, the function keeps a running `Phase`
 * outside itself, and some keep a `Noise` or `Filter` too, so those samples must be computed once
 * each and in order. That state is local to the call, so no note affects the next.
 */
#include "instruments.h"

namespace sounds {
namespace {

/// No partial is made above this, so nothing aliases.
constexpr double highest_partial = 11000;

/// A sawtooth built from its harmonics and dulled above `cutoff`. Fewer `evens` make it hollow, like a square.
double harmonics(double phase, double frequency, double cutoff, double evens = 1) {
    // The loop stops below the limit: 440 Hz gets 24 harmonics, since the 25th would be exactly
    // 11000. A frequency at or above the limit gives silence.
    double sum = 0;
    for (int n = 1; n * frequency < highest_partial; ++n) {
        const double above = n * frequency / cutoff;
        // A harmonic at the cutoff is halved, and one at twice the cutoff is divided by 9.
        sum += (n % 2 == 0 ? evens : 1) * std::sin(n * phase) / (n * (1 + above * above * above));
    }
    return sum;
}

/// A frequency factor. It sets in late, so that only long notes waver.
double vibrato(double t, double depth) {
    // The result scales a frequency that goes into `Phase`. Put into sin(tau * f * t) instead, the
    // wobble would grow with t.
    return 1 + depth * rise(t - 0.12, 0.25) * std::sin(tau * 5.5 * t);
}

// The release comes on top of `seconds`: a 0.5 s note with a 0.09 s release renders 0.59 s, so the
// fade out starts only once the held time is over.
template <class Wave>
Signal held(double seconds, double attack, double release, Wave wave) {
    return faded(render(seconds + release, wave), attack, release);
}

} // namespace

// Partials above the limit are skipped, so a high note keeps fewer of them, and the result is
// empty if none is left.
Signal struck(double frequency, const std::vector<Mode>& modes) {
    Signal out;
    for (const Mode& mode : modes) {
        const double partial = frequency * mode.ratio;
        if (partial > highest_partial) continue;
        const auto ring = [&](double t) { return std::sin(tau * partial * t) * decay(t, mode.decay_time); };
        // Each mode is rendered for seven of its own decay times, 1.33 s for 0.19 but only 0.084 s
        // for 0.012, and the short attack avoids a click.
        mix(out, faded(render(7 * mode.decay_time, ring), 0.0015, mode.decay_time), 0, mode.gain);
    }
    return out;
}

// The length is unused but must stay in the signature to match `Instrument`. From about 1196 Hz
// up, the 9.2 partial is left out.
Signal marimba(double frequency, double /*seconds*/) {
    return struck(frequency, {{1, 1, 0.19}, {2, 0.12, 0.1}, {4, 0.35, 0.045}, {9.2, 0.1, 0.012}});
}

// The partials at 1 and 1.003 are 3 Hz apart at 1000 Hz, so they drift slowly against each other.
Signal bell(double frequency, double /*seconds*/) {
    return struck(frequency, {{1, 0.8, 0.26}, {1.003, 0.2, 0.3}, {2, 0.22, 0.16}, {3, 0.1, 0.09}, {5.4, 0.08, 0.03}});
}

Signal coin(double frequency, double /*seconds*/) {
    return struck(frequency, {{1, 1, 0.07}, {2, 0.25, 0.05}, {2.76, 0.2, 0.025}, {4.1, 0.1, 0.012}});
}

Signal electric_piano(double frequency, double seconds) {
    return held(seconds, 0.004, 0.09, [=](double t) {
        const double phase = tau * frequency * t;
        const double tine = 0.07 * decay(t, 0.04) * std::sin(7 * phase);
        // The sine bends its own phase. The bend shrinks as the note decays, so the note starts
        // bright and mellows.
        return (std::sin(phase + (0.5 + 1.2 * decay(t, 0.2)) * std::sin(phase)) + tine) * decay(t, 0.9);
    });
}

Signal plucked(double frequency, double seconds) {
    return held(seconds, 0.002, 0.08, [=](double t) {
        return harmonics(tau * frequency * t, frequency, 900 + 4000 * decay(t, 0.05), 0.6) * decay(t, 0.25);
    });
}

Signal power_chord(double frequency, double seconds) {
    // Root and fifth are summed before the tanh, so that they distort together. The decay is also
    // inside it, so the chord first stays loud and then cleans up as it fades.
    const Signal driven = held(seconds, 0.004, 0.04, [=](double t) {
        const double phase = tau * frequency * t;
        const double cutoff = 450 + 900 * decay(t, 0.1);
        const double chord = harmonics(phase, frequency, cutoff) + harmonics(1.499 * phase, 1.5 * frequency, cutoff);
        return std::tanh(2.8 * chord * decay(t, 0.6));
    });
    // The tanh adds overtones that `highest_partial` does not limit, and tones below the root;
    // these filters tame both.
    return high_pass(low_pass(driven, 3000), 150);
}

Signal round_bass(double frequency, double seconds) {
    return held(seconds, 0.006, 0.06, [=](double t) {
        return harmonics(tau * frequency * t, frequency, 280 + 450 * decay(t, 0.08)) * decay(t, 0.7);
    });
}

Signal punchy_bass(double frequency, double seconds) {
    return held(seconds, 0.004, 0.025, [=](double t) {
        return harmonics(tau * frequency * t, frequency, 380 + 1300 * decay(t, 0.05)) * decay(t, 0.4);
    });
}

Signal flute(double frequency, double seconds) {
    Phase phase;
    Noise noise(11);
    Filter breath;
    return held(seconds, 0.035, 0.09, [&](double t) {
        const double angle = phase.next(frequency * vibrato(t, 0.006));
        // The breath is noise filtered around twice the note's frequency, strongest at the attack.
        const double air = breath.next(noise.next(), 2 * frequency, 4).band * (0.08 + 0.3 * decay(t, 0.05));
        return std::sin(angle) + 0.25 * std::sin(2 * angle) + 0.09 * std::sin(3 * angle) + air;
    });
}

Signal brass(double frequency, double seconds) {
    Phase phase;
    return held(seconds, 0.015, 0.09, [&](double t) {
        // The note starts 2.5% flat and quickly slides up to pitch.
        const double angle = phase.next(frequency * vibrato(t, 0.005) * (1 - 0.025 * decay(t, 0.02)));
        const double cutoff = 500 + rise(t, 0.04) * (1500 + 1500 * decay(t, 0.2));
        const double section = harmonics(angle, frequency, cutoff) + 0.4 * harmonics(1.004 * angle, frequency, cutoff);
        return section * (0.45 + 0.25 * decay(t, 0.25));
    });
}

Signal muted_horn(double frequency, double seconds) {
    Phase phase;
    Filter mute;
    return held(seconds, 0.03, 0.08, [&](double t) {
        const double tone = harmonics(phase.next(frequency * vibrato(t, 0.018)), frequency, 2500);
        return mute.next(tone, 400 + 1300 * rise(t, 0.1) * decay(t, 0.5), 2.5).low;
    });
}

Signal lead(double frequency, double seconds) {
    Phase phase;
    return held(seconds, 0.006, 0.06, [&](double t) {
        const double angle = phase.next(frequency * vibrato(t, 0.007) * (1 - 0.015 * decay(t, 0.015)));
        const double cutoff = 2300 + 2200 * decay(t, 0.1);
        const double tone =
            harmonics(angle, frequency, cutoff, 0.3) + 0.3 * harmonics(1.005 * angle, frequency, cutoff);
        return tone * (0.65 + 0.35 * decay(t, 0.12));
    });
}

Signal strings(double frequency, double seconds) {
    return held(seconds, 0.15, 0.3, [=](double t) {
        double sum = 0;
        // Starting one second into the waves keeps the three voices from beginning in step, which
        // would give a sharp peak at the attack.
        for (const double detune : {0.9957, 1.0, 1.0036})
            sum += harmonics(tau * frequency * detune * (t + 1), frequency, 1600);
        return sum / 3;
    });
}

Signal slide(double from, double to, double seconds) {
    Phase phase;
    return held(seconds, 0.015, 0.04, [&](double t) {
        const double angle = phase.next(glide(from, to, rise(t, seconds)) * vibrato(t, 0.012));
        return std::sin(angle) + 0.2 * std::sin(2 * angle) + 0.06 * std::sin(3 * angle);
    });
}

} // namespace sounds
