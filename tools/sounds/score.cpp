/*
 * Reads music written as text and mixes it into one signal. `play` and `beat` count steps along
 * the text, `Tempo::time_of` turns the count into seconds, and `pitch` turns note names into
 * frequencies. Malformed notes, lengths and bars throw, so a slip in a score stops the run.
 */
#include "score.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace sounds {
namespace {

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(separator), text.size());
        // Empty words are dropped, so doubled or trailing separators do no harm.
        if (end > 0) words.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return words;
}

/// Strums the notes very slightly, as a hand would, which also keeps their attacks from piling up.
Signal chord(Instrument instrument, std::string_view notes, double seconds) {
    constexpr double strum = 0.004;
    Signal out;
    double at = 0;
    for (const std::string_view note : split(notes, '+')) {
        mix(out, instrument(pitch(note), seconds), at);
        at += strum;
    }
    return out;
}

} // namespace

double Tempo::time_of(double steps) const {
    // This is 0 on even steps, 1 on odd ones and in between on half steps. With a swing of 0.22,
    // step 3 falls at 3.22 and step 2.5 at 2.61.
    const double offbeat = 1 - std::abs(std::fmod(steps, 2) - 1);
    return step * (steps + swing * offbeat);
}

double pitch(std::string_view note) {
    // A letter's index is its semitones above C, so A is 9. "Bb2" gives 11 - 1 = 10, then 440 *
    // 2^(-2 + 1/12), about 116.5 Hz.
    constexpr std::string_view letters = "C.D.EF.G.A.B";
    const bool sharp = note.size() == 3 && note[1] == '#';
    const bool flat = note.size() == 3 && note[1] == 'b';
    if ((note.size() != 2 && !sharp && !flat) || note[0] < 'A' || note[0] > 'G' || note.back() < '0' ||
        note.back() > '9')
        throw std::runtime_error("not a note: " + std::string(note));
    const int semitone = static_cast<int>(letters.find(note[0])) + (sharp ? 1 : 0) - (flat ? 1 : 0);
    return 440 * std::exp2(note.back() - '4' + (semitone - 9) / 12.0);
}

Signal play(Instrument instrument, std::string_view line, Tempo tempo, double legato) {
    Signal out;
    // Seeded from the line's length, so the slight unevenness is the same on every run.
    Noise touch(line.size());
    int step = 0;
    for (const std::string_view word : split(line, ' ')) {
        if (word == "|") {
            if (step % steps_per_bar != 0) throw std::runtime_error("uneven bar in: " + std::string(line));
            continue;
        }
        const auto fields = split(word, ':');
        const int length = fields.size() > 1 ? std::stoi(std::string(fields[1])) : 1;
        const double start = tempo.time_of(step);
        step += length;
        if (fields.at(0) == "-") continue;
        // Measured between swung times, so a swung offbeat note is shorter.
        const double seconds = legato * (tempo.time_of(step) - start);
        mix(out, chord(instrument, fields[0], seconds), start, 1 + 0.08 * touch.next());
    }
    return out;
}

Signal beat(const Signal& drum, std::string_view pattern, Tempo tempo) {
    Signal out;
    Noise touch(pattern.size());
    double step = 0;
    for (const char hit : pattern) {
        if (hit == 'X' || hit == 'x')
            mix(out, drum, tempo.time_of(step), (hit == 'X' ? 1 : 0.5) * (1 + 0.08 * touch.next()));
        step += 0.5;
    }
    return out;
}

} // namespace sounds
