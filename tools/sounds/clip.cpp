/*
 * Finishes synthesised signals and stores them as WAV files. one_shot() filters, trims and fades a
 * single signal, and limited() evens out a loop without moving its seam. Neither sets a final
 * level, because write_wav() rescales by the highest peak over all channels. A clip needs at least
 * one channel.
 */
#include "clip.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace sounds {
namespace {

double clip_peak(const Clip& clip) {
    double highest = 0;
    for (const Signal& channel : clip) highest = std::max(highest, peak(channel));
    return highest;
}

// Writes the lowest byte first, as WAV requires, whatever the machine's own byte order.
void put(std::ostream& out, std::size_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void put_header(std::ostream& out, std::size_t channels, std::size_t frames) {
    const std::size_t frame_bytes = 2 * channels;
    out << "RIFF";
    // The 36 counts the header bytes after this field. Two channels and 32000 frames give 128000
    // bytes of data and 128036 here.
    put(out, 36 + frames * frame_bytes, 4);
    out << "WAVEfmt ";
    put(out, 16, 4); // size of the format chunk
    put(out, 1, 2);  // PCM
    put(out, channels, 2);
    put(out, sample_rate, 4);
    put(out, sample_rate * frame_bytes, 4);
    put(out, frame_bytes, 2);
    put(out, 16, 2); // bits in a sample
    out << "data";
    put(out, frames * frame_bytes, 4);
}

} // namespace

Clip one_shot(Signal signal, double room) {
    if (room > 0) mix(signal, reverb(signal, 0.9), 0, room);
    signal = high_pass(signal, 40);
    const double inaudible = 0.002 * peak(signal);
    while (!signal.empty() && std::abs(signal.back()) < inaudible) signal.pop_back();
    return {faded(signal, 0.0005, 0.1 * to_seconds(signal.size()))};
}

Clip limited(Clip loop, double ratio) {
    const double ceiling = clip_peak(loop) / ratio;
    const std::size_t length = loop.front().size();
    const std::size_t reach = to_samples(0.015);
    Signal gain(length, 1);
    for (const Signal& channel : loop) {
        for (std::size_t i = 0; i < length; ++i) {
            if (std::abs(channel[i]) <= ceiling) continue;
            // With a peak of 1 and a `ratio` of 2 the ceiling is 0.5, so a sample of 0.8 gets a
            // cut of 0.375 and a gain of 0.625, which lands it on 0.5.
            const double cut = 1 - ceiling / std::abs(channel[i]);
            for (std::size_t distance = 0; distance < reach; ++distance) {
                const double dip = 1 - cut * rise(to_seconds(reach - distance), to_seconds(reach));
                // The modulo carries a dip over the seam, and the minimum keeps overlapping dips
                // from adding up.
                for (const std::size_t at : {(i + distance) % length, (i + length - distance) % length})
                    gain[at] = std::min(gain[at], dip);
            }
        }
    }
    for (Signal& channel : loop)
        for (std::size_t i = 0; i < length; ++i) channel[i] *= gain[i];
    return loop;
}

void write_wav(const std::filesystem::path& path, const Clip& clip, double level) {
    const double gain = 32767 * level / clip_peak(clip);
    // A peak of zero makes the gain infinite or NaN. Checking before the file is opened leaves an
    // existing one untouched.
    if (!std::isfinite(gain)) throw std::runtime_error(path.string() + " would be silent");

    std::ofstream out(path, std::ios::binary);
    put_header(out, clip.size(), clip.front().size());
    for (std::size_t i = 0; i < clip.front().size(); ++i)
        for (const Signal& channel : clip) put(out, static_cast<std::uint16_t>(std::lround(gain * channel[i])), 2);
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

} // namespace sounds
