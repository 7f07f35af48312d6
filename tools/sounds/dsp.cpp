/*
 * Provides the building blocks of the synthesiser: curves, noise, a filter, mixing, reverberation
 * and measuring, all at one fixed sample rate. A filter carries its state from sample to sample,
 * so each pass over a signal starts with a fresh one and runs front to back. Functions that take a
 * Signal by value return a changed copy; mix() alone alters its argument in place.
 */
#include "dsp.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace sounds {

double rise(double t, double time) {
    const double x = std::clamp(t / time, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

double glide(double from, double to, double progress) {
    // Equal steps of progress multiply by equal ratios: halfway from 100 to 400 is 200. Both ends
    // must be above zero.
    return from * std::pow(to / from, std::clamp(progress, 0.0, 1.0));
}

double Noise::next() {
    state_ = state_ * 6364136223846793005U + 1442695040888963407U;
    // Takes the upper half of the state, because the low bits of such a generator repeat after
    // short periods.
    return static_cast<double>(state_ >> 32) / 0x1p31 - 1;
}

Filter::Output Filter::next(double input, double cutoff, double q) {
    const double g = std::tan(std::numbers::pi * cutoff / sample_rate);
    // Solves for `high` first, since band and low at this sample depend on it and it on them. The
    // cutoff must stay below half the sample rate, where the tangent runs off to infinity.
    const double high = (input - (1 / q + g) * band_state_ - low_state_) / (1 + g / q + g * g);
    const double band = g * high + band_state_;
    const double low = g * band + low_state_;
    band_state_ = band + g * high;
    low_state_ = low + g * band;
    return {low, band / q, high};
}

void mix(Signal& target, const Signal& source, double at, double gain) {
    const std::size_t start = to_samples(at);
    // `source` must not be `target` itself, because the resize would also lengthen what the loop
    // reads.
    target.resize(std::max(target.size(), start + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i) target[start + i] += gain * source[i];
}

Signal low_pass(Signal signal, double cutoff) {
    Filter filter;
    for (double& sample : signal) sample = filter.next(sample, cutoff).low;
    return signal;
}

Signal high_pass(Signal signal, double cutoff) {
    Filter filter;
    for (double& sample : signal) sample = filter.next(sample, cutoff).high;
    return signal;
}

Signal band_pass(Signal signal, double centre, double q) {
    Filter filter;
    for (double& sample : signal) sample = filter.next(sample, centre, q).band;
    return signal;
}

Signal scaled(Signal signal, double gain) {
    for (double& sample : signal) sample *= gain;
    return signal;
}

Signal faded(Signal signal, double fade_in, double fade_out) {
    for (std::size_t i = 0; i < signal.size(); ++i)
        signal[i] *= rise(to_seconds(i), fade_in) * rise(to_seconds(signal.size() - 1 - i), fade_out);
    return signal;
}

Signal looped(const Signal& signal, double seconds) {
    Signal loop(to_samples(seconds));
    // With a loop of 2 s, the third second of a 3 s signal is added to the first. `seconds` must
    // round to at least one sample.
    for (std::size_t i = 0; i < signal.size(); ++i) loop[i % loop.size()] += signal[i];
    return loop;
}

namespace {

/// Smears attacks with a chain of all-pass filters, so that the reverberation does not flutter.
Signal diffused(Signal signal, double size) {
    constexpr double feedback = 0.62;
    for (const double delay : {0.0037, 0.0059, 0.0097, 0.0131}) {
        Signal line(to_samples(delay * size));
        for (std::size_t i = 0; i < signal.size(); ++i) {
            double& slot = line[i % line.size()];
            const double delayed = slot;
            slot = signal[i] + feedback * delayed;
            // Uses the slot just written, which makes this an all-pass: frequencies keep their
            // level and only their timing is spread.
            signal[i] = delayed - feedback * slot;
        }
    }
    return signal;
}

} // namespace

Signal reverb(const Signal& dry, double seconds, double size) {
    constexpr std::array delays{0.0233, 0.0291, 0.0353, 0.0419, 0.0479, 0.0557, 0.0631, 0.0727};
    constexpr std::size_t count = delays.size();
    constexpr double brightness = 0.7;

    Signal signal = dry;
    signal.resize(dry.size() + to_samples(seconds));
    signal = diffused(low_pass(high_pass(signal, 220), 6000), size);

    std::array<Signal, count> lines;
    std::array<double, count> losses{};
    std::array<double, count> returns{};
    for (std::size_t n = 0; n < count; ++n) {
        lines[n].resize(to_samples(delays[n] * size));
        // Sound circling in a line falls to 0.001 after `seconds`, whatever the line's length: at
        // `size` 1 and 0.9 s, the 0.0727 s line keeps about 0.57 per trip.
        losses[n] = std::pow(0.001, delays[n] * size / seconds);
    }
    for (std::size_t i = 0; i < signal.size(); ++i) {
        for (std::size_t n = 0; n < count; ++n)
            returns[n] += brightness * (losses[n] * lines[n][i % lines[n].size()] - returns[n]);
        // Taking a quarter of this sum from each return mixes the lines without changing their
        // total energy, so only the losses and the damping decide the decay.
        const double sum = std::accumulate(returns.begin(), returns.end(), 0.0);
        for (std::size_t n = 0; n < count; ++n)
            lines[n][i % lines[n].size()] = (n % 2 == 0 ? signal[i] : -signal[i]) + returns[n] - 2 * sum / count;
        signal[i] = sum / std::sqrt(count);
    }
    return signal;
}

double peak(const Signal& signal) {
    double highest = 0;
    for (const double sample : signal) highest = std::max(highest, std::abs(sample));
    return highest;
}

double loudness(const Signal& signal) {
    const std::size_t window = to_samples(0.4);
    double energy = 0;
    double highest = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        energy += signal[i] * signal[i];
        if (i >= window) energy -= signal[i - window] * signal[i - window];
        highest = std::max(highest, energy);
    }
    // Divides by the full window even for a shorter signal: 0.1 s at a constant 1 reads as 0.5.
    return std::sqrt(highest / static_cast<double>(window));
}

} // namespace sounds
