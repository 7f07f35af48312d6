#pragma once

#include <cstdint>
#include <fstream>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// Where the samples of a 16-bit mono or stereo WAV file lie.
struct WavFile {
    std::string path;
    int channels = 0;
    int rate = 0;
    std::streamoff data_offset = 0;
    std::size_t sample_count = 0;

    /// Reads the header alone. Raises an `Error` that names the file when it is not of that kind.
    static WavFile open(const std::string& path);

    double seconds() const { return static_cast<double>(sample_count) / channels / rate; }
    /// With the channels interleaved.
    std::vector<std::int16_t> read_samples() const;
};

/// Writes a 16-bit WAV file, which is complete once this is destroyed.
class WavWriter {
public:
    /// Raises an `Error` when the file cannot be made.
    WavWriter(const std::string& path, int channels, int rate);
    ~WavWriter();

    /// Whatever lies beyond -1 to 1 is clipped.
    void append(std::span<const float> samples);

private:
    void write_header();

    std::ofstream stream_;
    int channels_;
    int rate_;
    std::uint32_t data_bytes_ = 0;
};

} // namespace engine
