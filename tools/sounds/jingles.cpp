/*
 * Builds each clip from a first part, mixes further parts over it at a start time in seconds and a
 * gain, and passes the sum to `one_shot`. Start times written as plain seconds are tied by hand to
 * the tempo and the note lines, so a change to either means working them out again. The two
 * victory clips are rendered apart but share `victory_tempo` and `victory_last_chord`, which keeps
 * them in step.
 */
#include "jingles.h"

#include "drums.h"
#include "score.h"

namespace sounds {
namespace {

constexpr Tempo victory_tempo{0.115};
// The brass line counts 10 steps before its C6, so the last chord falls at 1.15 s.
constexpr double victory_last_chord = 10 * victory_tempo.step;

Signal applause(double seconds) {
    constexpr std::uint64_t claps = 380;
    Noise chance(51);
    Signal out;
    // Each clap takes its three random draws in a fixed order, and its own number goes to `burst`.
    // Adding a draw changes every later clap.
    for (std::uint64_t n = 0; n < claps; ++n) {
        const double at = seconds * (1 + chance.next()) / 2;
        const double hands = 1500 + 700 * chance.next();
        mix(out, burst(hands, 2, 0.009, n), at, 0.7 + 0.3 * chance.next());
    }
    return faded(low_pass(out, 5000), 0.25, 0.55 * seconds);
}

} // namespace

Clip unlock_fanfare() {
    const Tempo tempo{0.1};
    Signal out = play(brass, "C5 E5 G5:2 F5 A5:2 B5 C6:8", tempo);
    mix(out, play(brass, "C4+G4:4 F4+C5:3 G4+D5 C4+G4+E5:8", tempo), 0, 0.45);
    mix(out, play(bell, "-:8 C6 E6 G6 C7 G6 C7", tempo), 0, 0.35);
    mix(out, beat(snare(), "X...xxX.X...xxxx", tempo), 0, 0.35);
    // The brass reaches C6 after 8 steps of 0.1 s, so the tom and cymbal belong at 0.8 s.
    mix(out, tom(pitch("C3")), 0.8, 0.7);
    mix(out, cymbal(), 0.8, 0.45);
    return one_shot(out, 0.25);
}

Clip small_gold_shine() {
    Signal out = play(bell, "E6 G6 C7", {0.07});
    mix(out, play(electric_piano, "C5+G5:5", {0.07}), 0, 0.35);
    return one_shot(out, 0.35);
}

Clip big_gold_shine() {
    Signal out = play(bell, "C6 D6 E6 G6 A6 C7 D7 E7 - G6+C7", {0.055});
    mix(out, play(strings, "C4+G4+E5+G5:8", {0.1}), 0, 0.5);
    mix(out, whoosh(2000, 7000, 0.8), 0, 0.12);
    return one_shot(out, 0.4);
}

Clip victory_fanfare() {
    Signal out = play(brass, "G4 C5 E5:2 D5 F5 A5:2 G5 B5 C6:9", victory_tempo);
    mix(out, play(brass, "E4+G4:4 F4+A4:4 G4+D5:2 G4+C5+E5:9", victory_tempo), 0, 0.45);
    mix(out, play(round_bass, "C3:4 F2:4 G2:2 C3:9", victory_tempo), 0, 0.6);
    // The pattern counts half steps: its 21st character, the last hit, is step 10, together with
    // the cymbal and the final chord.
    mix(out, beat(snare(), "X...X.xxX...X.xxXxXxX", victory_tempo), 0, 0.35);
    mix(out, cymbal(), victory_last_chord, 0.5);
    return one_shot(out, 0.25);
}

Clip victory_applause() {
    Signal out = applause(3);
    mix(out, slide(pitch("C6"), pitch("G6"), 0.18), 0.3, 0.18);
    mix(out, slide(pitch("E6"), pitch("C7"), 0.3), 0.62, 0.15);
    // Starts with the last chord of the fanfare, and so runs up over it.
    mix(out, play(bell, "C6 E6 G6 C7", victory_tempo), victory_last_chord, 0.35);
    return one_shot(out, 0.35);
}

Clip defeat() {
    const Tempo tempo{0.13};
    Signal out = play(muted_horn, "E4:2 C4 D4:2 B3:2 A3:6", tempo);
    mix(out, play(electric_piano, "A3+C4:3 F3+A3:2 E3+G3:2 C3+E3:6", tempo), 0, 0.3);
    mix(out, slide(pitch("A4"), pitch("A3"), 0.4), 1.4, 0.25);
    // The slide is held from 1.4 to 1.8 s, and the tom closes the piece just after it, at step 14.
    // The horn's last note has ended at step 13.
    mix(out, tom(pitch("A2")), 1.82, 0.7);
    return one_shot(out, 0.2);
}

Clip cheer_great() {
    const Tempo tempo{0.085};
    Signal out = play(marimba, "G5 C6 - E6+G5", tempo);
    mix(out, play(plucked, "E4+G4 -:2 G4+C5+E5:3", tempo), 0, 0.4);
    // Step 3 is where both lines play their closing chord.
    mix(out, clap(), 3 * tempo.step, 0.5);
    return one_shot(out, 0.22);
}

Clip cheer_awesome() {
    const Tempo tempo{0.1};
    Signal out = play(brass, "C5+F5 D5+G5 - E5+G5+C6:4", tempo, 0.75);
    mix(out, play(power_chord, "F2 G2 - C3:4", tempo, 0.75), 0, 0.7);
    mix(out, cymbal(), 3 * tempo.step, 0.5);
    return one_shot(out, 0.22);
}

Clip cheer_amazing() {
    const Tempo tempo{0.045};
    // A legato of 2 holds each note for twice its length, so the notes of the run overlap.
    Signal out = play(plucked, "C5 D5 E5 G5 A5 C6 D6 E6:4", tempo, 2);
    mix(out, play(bell, "-:8 G6+C6 -:2 C7", tempo), 0, 0.55);
    mix(out, play(strings, "-:3 C5+E5+G5:9", tempo), 0, 0.45);
    return one_shot(out, 0.3);
}

Clip cheer_woohoo() {
    Signal out = slide(pitch("G4"), pitch("G5"), 0.16);
    mix(out, slide(pitch("E5"), pitch("E6"), 0.3), 0.22);
    mix(out, play(marimba, "C5+E5 E5+G5 G5+C6", {0.25}), 0, 0.45);
    return one_shot(out, 0.22);
}

Clip cheer_wow() {
    Signal out = play(muted_horn, "G4+C5+E5:5", {0.1});
    mix(out, whoosh(500, 3000, 0.3), 0, 0.5);
    mix(out, play(bell, "D6 G6", {0.08}), 0.3, 1.2);
    return one_shot(out, 0.25);
}

} // namespace sounds
