#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace sounds {

constexpr int sample_rate = 32000;
constexpr double tau = 2 * std::numbers::pi;

/// One channel of audio. Throughout the synthesiser times are in seconds and frequencies in hertz.
using Signal = std::vector<double>;

inline std::size_t to_samples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sample_rate));
}

inline double to_seconds(std::size_t samples) {
    return static_cast<double>(samples) / sample_rate;
}

/// Falls from 1 to about a third every `time`.
inline double decay(double t, double time) {
    return std::exp(-t / time);
}

/// Rises smoothly from 0 to 1 over `time`, then stays there.
double rise(double t, double time);

/// Slides from `from` to `to` as `progress` goes from 0 to 1, evenly in pitch.
double glide(double from, double to, double progress);

/// White noise in [-1, 1). The standard distributions are avoided because they differ between libraries.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed) {}
    double next();

private:
    std::uint64_t state_;
};

/// A phase in radians that follows a changing frequency.
class Phase {
public:
    double next(double frequency) { return angle_ += tau * frequency / sample_rate; }

private:
    double angle_ = 0;
};

/// A two-pole state-variable filter that may be swept freely. `band` has unit gain at the cutoff.
class Filter {
public:
    struct Output {
        double low, band, high;
    };
    Output next(double input, double cutoff, double q = 0.707);

private:
    double band_state_ = 0;
    double low_state_ = 0;
};

/// Samples `wave(t)`, in order, for `seconds`.
template <class Wave>
Signal render(double seconds, Wave wave) {
    Signal out(to_samples(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = wave(to_seconds(i));
    return out;
}

/// Adds `source` to `target` from time `at`; `target` grows to hold it.
void mix(Signal& target, const Signal& source, double at = 0, double gain = 1);

Signal low_pass(Signal signal, double cutoff);
Signal high_pass(Signal signal, double cutoff);
Signal band_pass(Signal signal, double centre, double q);
Signal scaled(Signal signal, double gain);
Signal faded(Signal signal, double fade_in, double fade_out);

/// Folds whatever rings on past `seconds` back onto the start, which makes a seamless loop.
Signal looped(const Signal& signal, double seconds);

/// The reverberation alone, `seconds` longer than `dry`. Rooms of different `size` (about 1) are uncorrelated.
Signal reverb(const Signal& dry, double seconds, double size = 1);

double peak(const Signal& signal);

/// The RMS level of the loudest stretch, so that rests do not count.
double loudness(const Signal& signal);

} // namespace sounds
