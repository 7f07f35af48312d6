/*
 * Builds percussion mainly from two voices, filtered noise in burst() and a falling tone in
 * thump(), layered with mix() at set times and gains. burst() returns a peak of 1, so a mix gain
 * is directly the height of that layer. The noise seeds are fixed, so a drum sounds the same on
 * every run, and layers with different seeds do not share their noise.
 */
#include "drums.h"

#include "instruments.h"

namespace sounds {

Signal burst(double centre, double q, double decay_time, std::uint64_t seed) {
    Noise noise(seed);
    // After seven decay times the level is down to about 0.0009, so little is cut off.
    const Signal raw = render(7 * decay_time, [&](double t) { return noise.next() * decay(t, decay_time); });
    const Signal out = faded(low_pass(band_pass(raw, centre, q), 10000), 0.0007, decay_time);
    return scaled(out, 1 / peak(out));
}

Signal thump(double from, double to, double decay_time) {
    Phase phase;
    const auto skin = [&](double t) {
        // The pitch settles three times faster than the level: a kick starts at 170 Hz and is near
        // 97 Hz after 0.02 s.
        return std::tanh(1.5 * std::sin(phase.next(to + (from - to) * decay(t, decay_time / 3))) *
                         decay(t, decay_time));
    };
    return faded(render(7 * decay_time, skin), 0.001, decay_time);
}

Signal whoosh(double from, double to, double seconds) {
    Noise noise(21);
    Filter colour;
    const auto air = [&](double t) { return 3 * colour.next(noise.next(), glide(from, to, t / seconds), 2).band; };
    // The two fades meet at 40% of the length, where the envelope is highest: 0.088 s into a
    // whoosh of 0.22 s.
    return faded(low_pass(render(seconds, air), 5000), 0.4 * seconds, 0.6 * seconds);
}

Signal kick() {
    Signal out = thump(170, 54, 0.06);
    mix(out, burst(2400, 1, 0.004, 1), 0, 0.2);
    return out;
}

Signal snare() {
    Signal out = burst(3000, 0.6, 0.055, 2);
    mix(out, thump(280, 190, 0.032), 0, 0.6);
    return out;
}

Signal rim() {
    Signal out = struck(480, {{1, 0.6, 0.016}, {2.3, 0.4, 0.01}, {3.7, 0.3, 0.007}});
    mix(out, burst(2800, 0.8, 0.03, 3), 0, 0.45);
    return out;
}

Signal clap() {
    Signal out = burst(1400, 1.5, 0.005, 4);
    mix(out, burst(1600, 1.5, 0.005, 5), 0.009);
    mix(out, burst(1500, 1.2, 0.04, 6), 0.019);
    return out;
}

Signal tom(double frequency) {
    Signal out = thump(1.5 * frequency, frequency, 0.085);
    mix(out, burst(1500, 0.8, 0.012, 7), 0, 0.25);
    return out;
}

Signal closed_hat() {
    return high_pass(burst(8500, 1.2, 0.016, 8), 5000);
}

Signal open_hat() {
    return high_pass(burst(8000, 1.5, 0.065, 9), 5000);
}

Signal shaker() {
    // The slow fade-in takes away the sharp attack of the burst.
    return faded(high_pass(burst(6500, 1.5, 0.025, 10), 4000), 0.014, 0.02);
}

Signal cymbal() {
    Signal out = high_pass(burst(6500, 0.7, 0.3, 11), 2500);
    mix(out, struck(2310, {{1, 1, 0.2}, {1.47, 1, 0.3}, {1.83, 1, 0.25}, {2.41, 1, 0.3}, {3.07, 1, 0.2}}), 0, 0.02);
    return out;
}

} // namespace sounds
