/*
 * Composes the game's one-off sounds. Layers are mixed into one signal at start times in seconds,
 * and the result goes through one_shot(), whose second argument sets the amount of reverberation.
 * panel(), impact(), scatter() and bubble() are the parts that clips share or repeat. Randomness
 * comes from fixed seeds, so a clip comes out the same on every run.
 */
#include "effects.h"

#include "drums.h"
#include "score.h"

#include <array>

namespace sounds {
namespace {

Signal panel(double frequency) {
    return struck(frequency, {{1, 0.5, 0.09},
                              {1.59, 0.45, 0.08},
                              {2.14, 0.35, 0.06},
                              {2.92, 0.3, 0.05},
                              {4.23, 0.2, 0.035},
                              {6.1, 0.12, 0.02}});
}

/// A body hitting the ground, and metal crumpling for `seconds` after it.
Signal impact(double weight_frequency, double seconds, std::uint64_t seed) {
    constexpr std::uint64_t creases = 14;
    Noise chance(seed);
    Signal out = thump(3 * weight_frequency, weight_frequency, 0.08);
    mix(out, burst(700, 0.7, 0.08, seed), 0, 0.9);
    for (std::uint64_t n = 0; n < creases; ++n) {
        // next() lies in [-1, 1), so crease n starts between n + 0.1 and n + 1.1 fourteenths of
        // `seconds`: the timing is uneven, but the order holds and no start is negative.
        const double progress = (static_cast<double>(n) + 0.6 + 0.5 * chance.next()) / creases;
        const double colour = 1500 + 900 * chance.next();
        // Creases use the seeds from `seed` to `seed + 13`, so two impacts in one clip need seeds
        // further apart than that, or they share noise.
        mix(out, burst(colour, 2.5, 0.018, seed + n), seconds * progress, 0.7 * decay(progress, 0.6));
    }
    // Squashes the places where layers pile up; the low-pass after it dulls the overtones this
    // adds.
    for (double& sample : out) sample = std::tanh(1.2 * sample);
    return low_pass(out, 5000);
}

/// Small things landing one after another, on notes that suit the music.
Signal scatter(int count, double seconds, double transpose, std::uint64_t seed) {
    constexpr std::array notes{"C6", "G6", "E6", "A6", "D6", "C7", "G6"};
    Noise chance(seed);
    Signal out;
    for (int n = 0; n < count; ++n) {
        // A landing falls in the first 70% of its slot, so landings never swap places: 20 of them
        // in 0.95 s have slots of 47.5 ms and start at least 14 ms apart.
        const double progress = (n + 0.35 * (1 + chance.next())) / count;
        const double frequency = transpose * pitch(notes[static_cast<std::size_t>(n) % notes.size()]);
        mix(out, coin(frequency, 0), seconds * progress, (1 - 0.6 * progress) * (0.8 + 0.2 * chance.next()));
    }
    return out;
}

Signal bubble(double frequency) {
    Phase phase;
    // The pitch climbs as the level dies, to 1.9 times `frequency` after 0.1 s.
    const auto gulp = [&](double t) { return std::sin(phase.next(frequency * (1 + 9 * t))) * decay(t, 0.035); };
    return faded(render(0.15, gulp), 0.006, 0.04);
}

} // namespace

Clip click() {
    Signal out = struck(pitch("G5"), {{1, 1, 0.014}, {2.4, 0.35, 0.006}, {0.5, 0.4, 0.016}});
    mix(out, burst(3200, 1.5, 0.002, 41), 0, 0.2);
    return one_shot(out);
}

Clip swipe() {
    return one_shot(whoosh(450, 2800, 0.22));
}

Clip refusal() {
    const Tempo tempo{0.12};
    Signal out = play(plucked, "Eb4 A3:2", tempo, 0.7);
    mix(out, play(muted_horn, "Eb3 A2:2", tempo, 0.6), 0, 0.5);
    return one_shot(out, 0.08);
}

Clip till() {
    Signal out = burst(1800, 1.5, 0.015, 42);
    mix(out, thump(300, 160, 0.02), 0, 0.5);
    mix(out, burst(2800, 1.5, 0.02, 43), 0.06, 0.8);
    mix(out, play(bell, "E6+C7", {0.1}), 0.13, 0.7);
    mix(out, scatter(4, 0.2, 1, 44), 0.2, 0.3);
    return one_shot(out, 0.15);
}

Clip upgrade() {
    Signal out;
    // Clicks at 1700, 1950, 2200 and 2450 Hz, 35 ms apart; the notes at 0.14 s come in where a
    // fifth click would have been.
    for (int tooth = 0; tooth < 4; ++tooth) mix(out, burst(1700 + 250 * tooth, 4, 0.007, 45), 0.035 * tooth, 0.9);
    mix(out, play(plucked, "G4 C5 E5 G5:3", {0.055}), 0.14, 0.6);
    mix(out, bell(pitch("C6"), 0), 0.36, 0.7);
    return one_shot(out, 0.18);
}

Clip coin_pickup() {
    // Coins come in rows and each restarts the clip, so it says everything at once and dies quickly.
    Signal out = scaled(coin(pitch("C6"), 0), 0.6);
    mix(out, coin(pitch("G6"), 0), 0.028);
    return one_shot(out);
}

Clip coin_reward() {
    return one_shot(play(coin, "G5 E6 C6 G6+C7", {0.06}), 0.2);
}

Clip coin_shower() {
    Signal out = scatter(20, 0.95, 1, 46);
    mix(out, play(marimba, "C4+G4 -:4 E4+C5 -:4 G4+E5", {0.08}), 0, 0.35);
    // The last coin starts before 0.94 s, so this bell closes the shower.
    mix(out, play(bell, "C6+G6", {0.1}), 0.98, 0.4);
    return one_shot(out, 0.2);
}

Clip gold_pickup() {
    Signal out = scaled(panel(520), 0.5);
    mix(out, play(bell, "A5 E6", {0.07}), 0.01, 0.8);
    return one_shot(out, 0.2);
}

Clip fuel_warning() {
    return one_shot(play(lead, "A5 - F5 -:2 A5 - F5", {0.08}, 1), 0.05);
}

Clip refuel() {
    Signal out = scaled(panel(240), 0.4);
    // Dividing by 5.0 keeps the fraction, so the six bubbles start at pitches spread evenly from
    // 230 to 560 Hz.
    for (int gulp = 0; gulp < 6; ++gulp) mix(out, bubble(glide(230, 560, gulp / 5.0)), 0.03 + 0.075 * gulp);
    mix(out, play(bell, "G5 C6", {0.07}), 0.5, 0.5);
    return one_shot(out, 0.12);
}

Clip nitro() {
    Noise noise(47);
    Filter jet;
    Filter flame;
    Phase turbine;
    const auto blast = [&](double t) {
        // Drawn once per sample and fed to both filters, so hiss and roar come from the same air.
        const double air = noise.next();
        // The cutoff climbs for 0.35 s while the decay pulls it down, to about 1100 Hz at the end.
        const double hiss = jet.next(air, glide(600, 2600, t / 0.35) * decay(t, 2), 1.4).band;
        const double roar = flame.next(air, 260, 1.2).low * (1 + 0.4 * std::sin(tau * 27 * t));
        return 1.2 * hiss + 2.6 * roar + 0.09 * std::sin(turbine.next(glide(300, 1300, t / 1.3)));
    };
    Signal out = faded(low_pass(render(1.7, blast), 5000), 0.05, 1.3);
    mix(out, thump(190, 60, 0.07), 0, 0.8);
    return one_shot(out, 0.1);
}

Clip crash_crunch() {
    Signal out = impact(60, 0.3, 100);
    mix(out, panel(210), 0.005, 0.5);
    mix(out, impact(80, 0.15, 120), 0.3, 0.35);
    return one_shot(out, 0.15);
}

Clip crash_hubcap() {
    Signal out = impact(72, 0.18, 200);
    double at = 0.22;
    for (int bounce = 0; bounce < 9; ++bounce) {
        mix(out, panel(610 + 9 * bounce), at, 0.35 * std::pow(0.8, bounce));
        // The gaps shrink by 22% a bounce, so bounces come at 0.22, 0.39 and 0.52 s and so on, the
        // ninth at about 0.89 s.
        at += 0.17 * std::pow(0.78, bounce);
    }
    return one_shot(out, 0.15);
}

Clip crash_spring() {
    Phase phase;
    const auto boing = [&](double t) {
        const double wobble = 1 + 0.22 * decay(t, 0.4) * std::sin(tau * 15 * t);
        // Kept in a variable because each call to next() advances the phase, and the next line
        // needs the same angle twice.
        const double angle = phase.next(glide(190, 330, t / 0.6) * wobble);
        return std::sin(angle + 1.6 * decay(t, 0.3) * std::sin(2 * angle)) * decay(t, 0.22);
    };
    Signal out = impact(85, 0.12, 300);
    mix(out, faded(render(0.9, boing), 0.01, 0.3), 0.1, 0.6);
    return one_shot(out, 0.12);
}

Clip crash_glass() {
    Signal out = impact(54, 0.22, 400);
    mix(out, burst(4200, 1.2, 0.07, 48), 0.04, 0.35);
    mix(out, scatter(13, 0.55, 1.93, 49), 0.06, 0.16);
    return one_shot(out, 0.15);
}

} // namespace sounds
