/*
 * Synthesises engine idles and starts from single cylinder firings. run() lays firing() pulses on
 * a timeline and sends them through through_exhaust(); idle_loop() folds the result into a
 * seamless loop of one channel, while start_up() joins it to a starter motor and finishes it with
 * one_shot(). The Engine tables hold what sets one vehicle's idle apart from another's. An idle
 * lasts a whole number of engine cycles, so its length follows from the firing rate and the number
 * of cylinders.
 */
#include "engines.h"

#include "drums.h"

#include <functional>

namespace sounds {
namespace {

struct Resonance {
    double frequency, q, gain;
};

// One cycle fires each cylinder once, so it lasts the number of cylinders over `firing_rate`: 6 /
// 25 = 0.24 s for the lorry. Keep strengths at 1 or below, or run() could place the first firing
// before time zero.
struct Engine {
    double firing_rate;             ///< Firings a second at idle.
    std::vector<double> cylinders;  ///< The strength of each, in firing order; unevenness gives the burble.
    double roughness;               ///< How much one firing differs from the next.
    double rasp;                    ///< The share of rushing gas in a firing.
    double pipe_delay;              ///< The exhaust's echo.
    std::vector<Resonance> muffler; ///< Kept wide, so that no single note drones.
    double whine_frequency = 0;     ///< A supercharger or gears.
    double whine = 0;
};

const Engine jeep{.firing_rate = 34,
                  .cylinders = {1, 0.75, 0.9, 0.7},
                  .roughness = 0.1,
                  .rasp = 0.25,
                  .pipe_delay = 0.0037,
                  .muffler = {{115, 1.6, 0.7}, {260, 3, 1.2}, {560, 3, 1.1}}};
const Engine pickup{.firing_rate = 42,
                    .cylinders = {1, 0.7, 0.85, 0.95, 0.6, 0.85},
                    .roughness = 0.12,
                    .rasp = 0.7,
                    .pipe_delay = 0.0058,
                    .muffler = {{88, 1.6, 0.75}, {205, 2.5, 1}, {430, 2, 0.9}}};
const Engine police{.firing_rate = 62,
                    .cylinders = {1, 0.85, 0.95, 0.8, 1, 0.9},
                    .roughness = 0.05,
                    .rasp = 0.2,
                    .pipe_delay = 0.0027,
                    .muffler = {{105, 1.3, 0.7}, {320, 2.5, 1.1}, {700, 3, 1.2}},
                    .whine_frequency = 496,
                    .whine = 0.04};
// Strengths from 0.3 to 1 and the highest roughness of these tables make this the most uneven
// idle.
const Engine hot_rod{.firing_rate = 48,
                     .cylinders = {1, 0.35, 0.9, 0.8, 0.3, 1, 0.45, 0.6},
                     .roughness = 0.2,
                     .rasp = 0.55,
                     .pipe_delay = 0.0021,
                     .muffler = {{125, 2, 1.6}, {350, 3, 1.2}, {780, 2.5, 0.8}}};
const Engine muscle{.firing_rate = 46,
                    .cylinders = {1, 0.55, 0.6, 1, 0.5, 0.95, 0.9, 0.45},
                    .roughness = 0.1,
                    .rasp = 0.3,
                    .pipe_delay = 0.0052,
                    .muffler = {{80, 1.5, 0.6}, {185, 2.5, 1.2}, {400, 2.5, 1.2}}};
const Engine lorry{.firing_rate = 25,
                   .cylinders = {1, 0.85, 0.95, 0.75, 0.9, 0.8},
                   .roughness = 0.08,
                   .rasp = 0.45,
                   .pipe_delay = 0.0074,
                   .muffler = {{66, 2, 0.9}, {170, 2.5, 1}, {380, 3, 0.8}, {900, 5, 0.9}},
                   .whine_frequency = 700,
                   .whine = 0.03};
const Engine monster{.firing_rate = 38,
                     .cylinders = {1, 0.9, 0.4, 0.85, 1, 0.45, 0.8, 0.5},
                     .roughness = 0.17,
                     .rasp = 0.75,
                     .pipe_delay = 0.0064,
                     .muffler = {{78, 2, 1.1}, {230, 2.5, 1}, {520, 2, 0.8}},
                     .whine_frequency = 380,
                     .whine = 0.1};

/// One cylinder firing: a pressure pulse, then a puff of gas.
Signal firing(double rasp, Noise& noise) {
    constexpr double width = 0.0007;
    return render(0.04, [&](double t) {
        // The pulse is highest at `width`, at about 0.37. `noise` carries on from one firing to
        // the next, so that the puffs differ.
        return t / width * decay(t, width) + rasp * noise.next() * rise(t, 0.001) * decay(t, 0.007);
    });
}

Signal through_exhaust(const Engine& engine, Signal pulses) {
    constexpr double reflection = -0.4;
    constexpr double ring_out = 0.3;
    pulses.resize(pulses.size() + to_samples(ring_out));
    const std::size_t echo = to_samples(engine.pipe_delay);
    // Works forward in place, so an echo is echoed in turn: -0.4, then 0.16, then -0.064.
    for (std::size_t i = echo; i < pulses.size(); ++i) pulses[i] += reflection * pulses[i - echo];

    Signal out;
    for (const Resonance& resonance : engine.muffler)
        mix(out, band_pass(pulses, resonance.frequency, resonance.q), 0, resonance.gain);
    return high_pass(low_pass(out, 1700), 45);
}

/// Runs the engine for `seconds` at `speed(t)` times its idle rate.
Signal run(const Engine& engine, double seconds, const std::function<double(double)>& speed) {
    // The pipe delay doubles as the seed, so these engines differ in their noise, and changing a
    // delay changes the noise too.
    Noise noise(to_samples(engine.pipe_delay));
    Signal pulses;
    double t = 0;
    // Compared in samples, so that tiny rounding errors in the sum of periods do not let in an
    // extra firing on the seam.
    for (std::size_t n = 0; to_samples(t) < to_samples(seconds); ++n) {
        const double period = 1 / (engine.firing_rate * speed(t));
        const double cylinder = engine.cylinders[n % engine.cylinders.size()];
        const double strength = cylinder * (1 + engine.roughness * noise.next());
        // Weak cylinders fire late: one of strength 0.3 lags by 0.105 of a period plus the random
        // part. The lag is not added to `t`, so the rhythm does not drift.
        const double lag = 0.15 * (1 - cylinder) + 0.15 * engine.roughness * (1 + noise.next());
        mix(pulses, firing(engine.rasp, noise), t + lag * period, strength);
        t += period;
    }
    return through_exhaust(engine, pulses);
}

Clip idle_loop(const Engine& engine) {
    // Every cylinder fires equally often, and the whine completes its last cycle, so the seam keeps the rhythm.
    constexpr double rough_length = 4;
    const double cycle = static_cast<double>(engine.cylinders.size()) / engine.firing_rate;
    // Rounds to whole cycles: for the lorry 4 / 0.24 = 16.7 becomes 17, a loop of 4.08 s.
    const double seconds = cycle * std::round(rough_length / cycle);
    const double whine_frequency = std::round(engine.whine_frequency * seconds) / seconds;

    Signal loop = looped(run(engine, seconds, [](double) { return 1.0; }), seconds);
    // Both sines complete whole periods within `seconds`, so the whine meets itself at the seam.
    const auto whine = [&](double t) { return std::sin(tau * whine_frequency * t + 0.8 * std::sin(tau * t / cycle)); };
    mix(loop, render(seconds, whine), 0, engine.whine * loudness(loop));

    // Soft saturation adds growl and brings up the body between firings.
    const double drive = 1.6 / peak(loop);
    // Peaks end at about 0.92, while a sample at a tenth of the old peak ends at 17% of the new
    // one.
    for (double& sample : loop) sample = std::tanh(drive * sample);

    // The filters settle during a first lap; the second is kept.
    Signal laps = loop;
    // `loop` is exactly to_samples(seconds) long, so the second lap begins right where the first
    // ends.
    mix(laps, loop, seconds);
    laps = high_pass(low_pass(laps, 2600), 25);
    return {Signal(laps.end() - std::ssize(loop), laps.end())};
}

/// The starter motor labouring against each compression.
Signal starter(double seconds, double turns_per_second, double frequency) {
    Phase phase;
    Noise noise(31);
    Filter gears;
    const auto crank = [&](double t) {
        // Swings the pitch by 14% and the level between 0.2 and 1, once per turn.
        const double load = std::sin(tau * turns_per_second * t);
        const double angle = phase.next(frequency * (1 + 0.14 * load) * (0.7 + 0.3 * rise(t, 0.15)));
        const double grind = gears.next(noise.next(), 1300, 2).band;
        return (std::sin(angle + 1.8 * std::sin(2 * angle)) + 1.5 * grind) * (0.6 + 0.4 * load);
    };
    return faded(low_pass(render(seconds, crank), 3000), 0.03, 0.1);
}

Clip start_up(const Engine& engine, const Signal& crank, const std::function<double(double)>& speed) {
    constexpr double total = 1.9;
    // The engine catches while starter() is fading out, so the two overlap. `crank` must last
    // longer than 0.1 s.
    const double catches_at = to_seconds(crank.size()) - 0.1;
    Signal running = run(engine, total - catches_at, speed);
    // Cuts off the ring-out that run() adds, so that the fade below ends at `total`.
    running.resize(to_samples(total - catches_at));

    Signal out = scaled(burst(2200, 2, 0.006, 32), 0.35);
    mix(out, crank, 0.02, 0.3);
    mix(out, faded(running, 0.03, 0.5), catches_at, 1 / peak(running));
    return one_shot(out);
}

/// A jab of the throttle that is strongest `width` after `at`.
double blip(double t, double at, double width) {
    // Falls 2.5 times as slowly as it rises: with `at` 0.42 and `width` 0.22 it peaks at 0.64 s
    // and is gone at 1.19 s.
    return rise(t - at, width) * (1 - rise(t - at - width, 2.5 * width));
}

} // namespace

Clip jeep_engine() {
    return idle_loop(jeep);
}

Clip pickup_engine() {
    return idle_loop(pickup);
}

Clip police_engine() {
    return idle_loop(police);
}

Clip hot_rod_engine() {
    return idle_loop(hot_rod);
}

Clip muscle_engine() {
    return idle_loop(muscle);
}

Clip lorry_engine() {
    return idle_loop(lorry);
}

Clip monster_engine() {
    return idle_loop(monster);
}

Clip light_start() {
    // Revs to 2.2 times the idle rate at 0.13 s and to 3 times at 0.64 s, counted from the moment
    // the engine catches.
    return start_up(hot_rod, starter(0.5, 10, 240),
                    [](double t) { return 0.9 + 1.3 * blip(t, 0, 0.13) + 2.1 * blip(t, 0.42, 0.22); });
}

Clip heavy_start() {
    // A single longer rev, to 3.3 times the idle rate at 0.36 s.
    return start_up(monster, starter(0.62, 7, 170), [](double t) { return 0.9 + 2.4 * blip(t, 0.03, 0.33); });
}

} // namespace sounds
