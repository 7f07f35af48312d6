/*
 * Renders two looping pieces from lines of text. Each section function lays its parts on one
 * eight-bar section of a `Song`, which sets every part to a level, spreads it between left and
 * right and sends a share to the reverb. Parts are only added up, so sections can be laid in any
 * order, but `finish` must come after all of them. Bar lines are checked in `play`, yet nothing
 * checks that a line fills exactly eight bars: a short one leaves silence and a long one runs into
 * the next section.
 */
#include "music.h"

#include "drums.h"
#include "score.h"

#include <string>

namespace sounds {
namespace {

// The note lines, chord lists and repeat counts below are written out for eight bars, so they must
// change along with this.
constexpr int bars_per_section = 8;

/// Where a part sits in the mix. `decibels` is its loudness beside the tune; `pan` runs from -1 (left) to 1.
struct Place {
    double decibels;
    double pan = 0;
    // The share sent to the reverb, as a factor on the part's gain; at 0 the part stays dry.
    double room = 0;
};

/// A stereo loop made of eight-bar sections.
class Song {
public:
    // `start_of` reads `tempo_`, so `tempo_` must stay declared before `seconds_`. The start of
    // the section after the last one is the length of the loop.
    Song(Tempo tempo, int sections) : tempo_(tempo), seconds_(start_of(sections)) {}

    void notes(int section, Instrument instrument, std::string_view line, Place place, double legato = 0.85) {
        add(section, play(instrument, line, tempo_, legato), place);
    }

    /// Like `notes`, with echoes that bounce from side to side.
    void tune(int section, Instrument instrument, std::string_view line, Place place) {
        const Signal part = play(instrument, line, tempo_, 0.9);
        add(section, part, place);
        // The echoes come 2 and 4 steps after the tune, each quieter than the one before, on
        // opposite sides whatever the tune's own pan. `add` levels the dulled copy by its own
        // loudness, so the lost treble does not make it quieter than the decibels say.
        const Signal dull = low_pass(part, 2200);
        add(section, dull, {place.decibels - 14, -0.9, place.room}, tempo_.time_of(2));
        add(section, dull, {place.decibels - 19, 0.9, place.room}, tempo_.time_of(4));
    }

    // The level is set from the whole part rather than from one hit, so a busier pattern may
    // change how loud each hit comes out.
    void drum(int section, const Signal& sound, std::string_view pattern, Place place) {
        add(section, beat(sound, pattern, tempo_), place);
    }

    // Works on copies, so the song itself is left as it was.
    Clip finish() const {
        Clip clip{left_, right_};
        // Both sides reverberate the same mono send, but with a different last argument, so the
        // two tails differ and sound wide.
        mix(clip[0], reverb(send_, 1.5, 1));
        mix(clip[1], reverb(send_, 1.5, 1.13));
        for (Signal& channel : clip) {
            // A lift of the treble keeps the music clear above the engines.
            mix(channel, band_pass(channel, 4500, 0.5), 0, 0.7);
            // The filter must run before `looped`. Run afterwards it would start from rest at the
            // first sample, and the end would no longer join the beginning smoothly.
            channel = looped(high_pass(channel, 35), seconds_);
        }
        // Limiting comes last because the reverb and the treble lift both raise the peaks.
        return limited(clip, 1.5);
    }

private:
    // Sections start on even steps, which swing does not move: at 0.2 s a step, section 1 starts
    // at 12.8 s.
    double start_of(int section) const { return tempo_.time_of(section * bars_per_section * steps_per_bar); }

    void add(int section, const Signal& part, Place place, double delay = 0) {
        // Dividing by the loudness makes `decibels` the final level whatever the instrument: -6 is
        // about half the amplitude of 0, and -20 a tenth. The part must not be silent, as its
        // loudness is the divisor.
        const double gain = std::pow(10, place.decibels / 20) / loudness(part);
        const double at = start_of(section) + delay;
        // The pan becomes an angle from 0 to a quarter turn. In the middle both sides get 0.707,
        // and as the squares of cosine and sine add up to 1, the power stays the same wherever the
        // part sits.
        const double angle = (place.pan + 1) * tau / 8;
        mix(left_, part, at, gain * std::cos(angle));
        mix(right_, part, at, gain * std::sin(angle));
        mix(send_, part, at, gain * place.room);
    }

    Tempo tempo_;
    double seconds_;
    Signal left_, right_, send_;
};

std::string times(int count, std::string_view text) {
    std::string out;
    for (int i = 0; i < count; ++i) out += text;
    return out;
}

/// A drum part for a section: seven bars of `groove`, then `fill`.
std::string with_fill(std::string_view groove, std::string_view fill) {
    // A bar is 16 characters, two for each step. A groove of another length would shift all that
    // follows, while a short fill just ends early.
    return times(bars_per_section - 1, groove) + std::string(fill);
}

std::string fill_only(std::string_view fill) {
    return with_fill("................", fill);
}

/// Writes out `figure` once for each chord, with the chord in place of every '*'.
std::string follow(const std::vector<std::string_view>& chords, std::string_view figure) {
    std::string line;
    for (const std::string_view chord : chords) {
        // A length after the '*' applies to the whole chord: "A3+C4" in "*:3 |" gives "A3+C4:3 |".
        for (const char& letter : figure) line += letter == '*' ? chord : std::string_view(&letter, 1);
        // Keeps the last word apart from the next chord's first one, and lets two results be
        // joined directly.
        line += ' ';
    }
    return line;
}

// `chords` needs eight entries, one for each bar, since every figure here adds up to 8 steps.
void menu_backing(Song& song, int section, const std::vector<std::string_view>& chords, std::string_view bass) {
    song.notes(section, electric_piano, follow(chords, "*:3 *:4 - |"), {-6, -0.5, 0.25});
    song.notes(section, plucked, follow(chords, "-:2 * -:3 * * |"), {-11, 0.65, 0.25}, 0.5);
    song.notes(section, round_bass, bass, {-2});
    // Groove and fill are the same, so the kick plays straight through while the rim and the toms
    // mark the last bar.
    song.drum(section, kick(), with_fill("X.....x.X.......", "X.....x.X......."), {-6});
    song.drum(section, rim(), with_fill("....X.......X...", "....X...x.x....."), {-15, -0.1, 0.25});
    song.drum(section, shaker(), times(32, "x.X."), {-22, 0.45, 0.1});
    song.drum(section, tom(196), fill_only("..........X.x..."), {-11, -0.4, 0.2});
    song.drum(section, tom(131), fill_only("............X.X."), {-9, 0.4, 0.2});
}

void menu_verse(Song& song, int section) {
    constexpr std::string_view melody = "E5 G5:2 E5 A5 G5:2 - | E5 C5:2 D5 E5:3 - | F5 A5:2 F5 C6 A5:2 G5 | "
                                        "- F5 E5 C5 D5:3 - | E5 G5:2 E5 A5 G5:2 - | E5 G5 A5 C#6:2 A5:2 G5 | "
                                        "F5 A5:2 F5 D5 B4:2 D5 | C5:4 - C5 D5 E5 |";
    song.tune(section, marimba, melody, {0, 0.1, 0.25});
    // The bell answers in bars 2 and 4, while the tune holds its long note. The line may stop
    // after four bars, as the rest stays silent.
    song.notes(section, bell, "-:8 | -:5 A5 C6 E6 | -:8 | -:5 G5 B5 D6 |", {-10, -0.6, 0.5});
    // Bar 6 has a C# in the tune, the chords and the bass alike, so all three must change
    // together.
    menu_backing(song, section,
                 {"G3+C4+E4", "G3+C4+E4", "A3+C4+F4", "G3+B3+D4", "G3+C4+E4", "G3+C#4+E4", "A3+D4+F4", "G3+C4+E4"},
                 "C2:3 C2 G2:2 E2:2 | A2:3 A2 E2:2 G2:2 | F2:3 F2 C3:2 A2:2 | G2:3 G2 D2:2 B1:2 | "
                 "C2:3 C2 G2:2 Bb2:2 | A2:3 A2 E2:2 C#2:2 | D2:3 D2 G2:2 B1:2 | C2:3 G2 C3:2 E2:2 |");
}

void menu_bridge(Song& song, int section) {
    constexpr std::string_view melody = "A5:3 G5 A5:2 C6:2 | Ab5:3 G5 F5:2 D5:2 | G5:3 E5 G5:2 B5:2 | "
                                        "A5:3 G5 E5:2 C#5:2 | D5 E5 F5 A5:4 - | E5 F5 G5 B5:4 - | "
                                        "C6:2 A5 F5:2 G5 A5:2 | G5:4 F5 D5:2 - |";
    const std::vector<std::string_view> chords{"A3+C4+E4", "Ab3+C4+D4", "G3+B3+D4", "G3+C#4+E4",
                                               "A3+C4+F4", "B3+D4+G4",  "A3+C4+F4", "B3+D4+F4"};
    song.tune(section, flute, melody, {-1, -0.1, 0.3});
    song.notes(section, strings, follow(chords, "*:8 |"), {-11, 0.5, 0.5}, 0.95);
    // A rest may span several bars, because only the step count at a bar line is checked. The
    // marimba then climbs in bars 5 and 6 under the flute's long notes.
    song.notes(section, marimba, "-:32 | -:4 D5 F5 A5 D6 | -:4 E5 G5 B5 E6 |", {-8, 0.6, 0.3});
    song.drum(section, cymbal(), "X", {-21, -0.4, 0.3});
    // Seven bars of claps leave the last one free for the tom fill.
    song.drum(section, clap(), times(7, "....X.......X..."), {-19, 0.25, 0.4});
    menu_backing(song, section, chords,
                 "F2:3 F2 C3:2 A2:2 | F2:3 F2 Ab2:2 F2:2 | E2:3 E2 B2:2 G2:2 | A2:3 A2 E2:2 C#2:2 | "
                 "D2:3 D2 A2:2 F2:2 | E2:3 E2 B2:2 G2:2 | F2:3 F2 A2:2 F#2:2 | G2:2 F2:2 D2:2 B1:2 |");
}

// `kicks` and `snares` are one bar each and play seven times. The last bar is a fill handed on
// from drum to drum: the snare ends at character 10, the higher tom takes 11 and 12, and the lower
// one 13 to 16.
void race_drums(Song& song, int section, std::string_view kicks, std::string_view snares) {
    song.drum(section, kick(), with_fill(kicks, "X...X...X...X..."), {-3});
    song.drum(section, snare(), with_fill(snares, "....X.xXXx......"), {-8, 0, 0.2});
    // This fill is only half a bar long, so the hat is silent under the toms.
    song.drum(section, closed_hat(), with_fill("X.x.X.xxX.x.X.xx", "X.x.X.x."), {-21, 0.4});
    song.drum(section, tom(175), fill_only("..........XX...."), {-8, -0.5, 0.15});
    song.drum(section, tom(117), fill_only("............XxXX"), {-6, 0.5, 0.15});
    song.drum(section, cymbal(), "X", {-15, -0.45, 0.2});
}

void race_riff(Song& song, int section) {
    constexpr std::string_view melody = "A4 - A4 C5:2 D5 E5:2 | G5 E5:2 D5:2 C5 D5 E5 | C5:3 A4:3 -:2 | "
                                        "B4 C5 D5 B4:2 G4:2 - | A4 - A4 C5:2 D5 E5:2 | G5 E5:2 G5:2 A5 G5 E5 | "
                                        "A5:3 F5:3 E5 F5 | G5:3 D5:2 D5 E5 G5 |";
    song.tune(section, lead, melody, {-1, 0, 0.18});
    // Four chords played twice make the eight bars; the plucked part uses the same trick but
    // strikes only on the offbeats, between the riff's main accents.
    song.notes(section, power_chord, times(2, follow({"A2", "A2", "F2", "G2"}, "*:2 * *:2 * * * |")), {-7, -0.65, 0.1},
               0.7);
    song.notes(section, plucked,
               times(2, follow({"A3+C4+E4", "A3+C4+E4", "A3+C4+F4", "B3+D4+G4"}, "- * - * - * - * |")), {-9, 0.65, 0.2},
               0.6);
    // The text ends in a space so that its repeat does not run into the last bar line.
    song.notes(section, punchy_bass,
               times(2, "A1 A1 A2 A1 A1 A2 A1 G2 | A1 A1 A2 A1 A1 C2 D2 E2 | F2 F2 C3 F2 F2 C3 F2 F2 | "
                        "G2 G2 D3 G2 G2 D2 C2 B1 | "),
               {-2}, 0.75);
    race_drums(song, section, "X.....X.X.......", "....X.......X...");
}

void race_chorus(Song& song, int section) {
    constexpr std::string_view melody = "A5:3 G5:3 F5:2 | G5:3 D5:3 G5:2 | E5:3 G5:3 C6:2 | B5:2 A5:4 E5 G5 | "
                                        "A5:3 G5:3 F5:2 | G5:3 B5:3 D6:2 | C6:3 B5 C6:2 G5:2 | B5:3 G#5:3 E5:2 |";
    constexpr std::string_view harmony = "C5:3 C5:3 A4:2 | B4:3 B4:3 D5:2 | C5:3 E5:3 E5:2 | E5:2 C5:4 -:2 | "
                                         "C5:3 C5:3 A4:2 | B4:3 D5:3 G5:2 | E5:3 D5 E5:2 E5:2 | E5:3 B4:3 G#4:2 |";
    song.tune(section, lead, melody, {-1, -0.1, 0.22});
    // Follows the rhythm of the tune closely, so the two lines should be edited side by side.
    song.notes(section, brass, harmony, {-6, 0.5, 0.25});
    song.notes(section, power_chord, follow({"F2", "G2", "C3", "A2", "F2", "G2", "C3", "E2"}, "*:3 *:3 *:2 |"),
               {-7, -0.65, 0.1}, 0.9);
    song.notes(section, strings,
               follow({"A3+C4+F4", "B3+D4+G4", "C4+E4+G4", "C4+E4+A4", "A3+C4+F4", "B3+D4+G4", "C4+E4+G4", "B3+E4+G#4"},
                      "*:8 |"),
               {-10, 0.6, 0.4}, 0.95);
    song.notes(section, punchy_bass, follow({"F2", "G2", "C2", "A1", "F2", "G2", "C2", "E2"}, "* * * * * * * * |"),
               {-2}, 0.75);
    // 28 groups of four characters are seven bars, which again leaves the fill clear.
    song.drum(section, open_hat(), times(28, "..X."), {-20, -0.3});
    song.drum(section, clap(), times(14, "....X..."), {-14, 0.2, 0.3});
    race_drums(song, section, "X...X...X...X...", "....X.......X...");
}

void race_break(Song& song, int section) {
    constexpr std::string_view runs = "D5 F5 A5 D5 F5 A5 G5 F5 | C5 E5 A5 C5 E5 A5 G5 E5 | D5 F5 A5 D5 F5 A5 C6 B5 | "
                                      "A5 E5 C5 A5 E5 C5 B4 A4 | C5 F5 A5 C5 F5 A5 C6 A5 | D5 G5 B5 D5 G5 B5 D6 B5 | "
                                      "E5 A5 B5 E5 A5 B5 E6 B5 | E6 B5 G#5 E5 D5 C5 B4 G#4 |";
    song.tune(section, plucked, runs, {-3, 0.15, 0.25});
    // Two figures of four bars each: short stabs first, then the rhythm of the chorus.
    song.notes(section, brass,
               follow({"A3+D4+F4", "A3+C4+E4", "A3+D4+F4", "A3+C4+E4"}, "* -:2 *:2 -:3 |") +
                   follow({"C4+F4+A4", "D4+G4+B4", "E4+A4+B4", "E4+G#4+B4"}, "*:3 *:3 *:2 |"),
               {-5, 0.5, 0.3}, 0.75);
    // The last two bars stay on E, and the run ends on G#4, which pulls back to the A4 that opens
    // the riff when the loop starts again.
    song.notes(section, power_chord,
               follow({"D3", "A2", "D3", "A2"}, "*:8 |") + follow({"F2", "G2", "E2", "E2"}, "* * * * * * * * |"),
               {-7, -0.65, 0.1});
    song.notes(section, punchy_bass,
               times(2, "D2:2 - D2:2 D2 C2 B1 | A1:2 - A1:2 A1 B1 C2 | ") +
                   follow({"F2", "G2", "E2", "E2"}, "* * * * * * * * |"),
               {-2}, 0.75);
    race_drums(song, section, "X.....X...X.....", "....X..x....X..x");
}

// A beat is two steps, so a step lasts 60 / 2 / bpm seconds: 0.2 s at 150.
Tempo at_bpm(double beats_per_minute, double swing = 0) {
    return {30 / beats_per_minute, swing};
}

} // namespace

Clip menu_music() {
    // The section count must match the sections laid below, as it fixes the loop's length: 128
    // steps of 30/108 s, about 35.6 s.
    Song song(at_bpm(108, 0.22), 2);
    menu_verse(song, 0);
    menu_bridge(song, 1);
    return song.finish();
}

Clip race_music() {
    // Three sections are 192 steps of 0.2 s, or 38.4 s.
    Song song(at_bpm(150), 3);
    race_riff(song, 0);
    race_chorus(song, 1);
    race_break(song, 2);
    return song.finish();
}

} // namespace sounds
