#include "engine/audio/wav_file.h"

#include "engine/base/error.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <filesystem>

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read and written as they lie in memory");

using Tag = std::array<char, 4>;
constexpr Tag riff_tag{'R', 'I', 'F', 'F'};
constexpr Tag wave_tag{'W', 'A', 'V', 'E'};
constexpr Tag format_tag{'f', 'm', 't', ' '};
constexpr Tag data_tag{'d', 'a', 't', 'a'};

constexpr std::uint16_t plain_samples = 1;
constexpr std::uint16_t sample_bytes = sizeof(std::int16_t);
constexpr std::uint16_t sample_bits = 16;

struct Chunk {
    Tag tag{};
    std::uint32_t size = 0;
};

struct Format {
    std::uint16_t encoding = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint32_t bytes_per_second = 0;
    std::uint16_t bytes_per_frame = 0;
    std::uint16_t bits = 0;

    bool is_playable() const {
        return encoding == plain_samples && bits == sample_bits && (channels == 1 || channels == 2) &&
               static_cast<int>(rate) > 0;
    }
};

template <class Record>
Record read(std::istream& stream) {
    Record record{};
    stream.read(reinterpret_cast<char*>(&record), sizeof record);
    return record;
}

template <class Record>
void write(std::ostream& stream, const Record& record) {
    stream.write(reinterpret_cast<const char*>(&record), sizeof record);
}

} // namespace

WavFile WavFile::open(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    const bool is_wave = read<Chunk>(stream).tag == riff_tag && read<Tag>(stream) == wave_tag;
    Format format;
    for (auto chunk = read<Chunk>(stream); is_wave && stream; chunk = read<Chunk>(stream)) {
        const std::streamoff begin = stream.tellg();
        if (chunk.tag == format_tag) format = read<Format>(stream);
        if (chunk.tag == data_tag && format.is_playable()) {
            const std::size_t bytes = std::min<std::size_t>(chunk.size, std::filesystem::file_size(path) - begin);
            const std::size_t frames = bytes / sample_bytes / format.channels;
            if (frames > 0)
                return {path, format.channels, static_cast<int>(format.rate), begin, frames * format.channels};
        }
        stream.seekg(begin + chunk.size + chunk.size % 2);
    }
    throw Error(path + ": expected a WAV file of 16-bit mono or stereo samples");
}

std::vector<std::int16_t> WavFile::read_samples() const {
    std::vector<std::int16_t> samples(sample_count);
    std::ifstream stream(path, std::ios::binary);
    stream.seekg(data_offset);
    stream.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(sample_count * sample_bytes));
    return samples;
}

WavWriter::WavWriter(const std::string& path, int channels, int rate)
    : stream_(path, std::ios::binary), channels_(channels), rate_(rate) {
    if (!stream_) throw Error("cannot write " + path);
    write_header();
}

WavWriter::~WavWriter() {
    stream_.seekp(0);
    write_header();
}

void WavWriter::append(std::span<const float> samples) {
    constexpr float full_scale = 32767;
    for (const float sample : samples)
        write(stream_, static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * full_scale)));
    data_bytes_ += static_cast<std::uint32_t>(samples.size() * sample_bytes);
}

void WavWriter::write_header() {
    constexpr std::uint32_t header_rest = sizeof(Tag) + 2 * sizeof(Chunk) + sizeof(Format);
    const auto rate = static_cast<std::uint32_t>(rate_);
    const auto frame_bytes = static_cast<std::uint16_t>(channels_ * sample_bytes);
    write(stream_, Chunk{riff_tag, header_rest + data_bytes_});
    write(stream_, wave_tag);
    write(stream_, Chunk{format_tag, sizeof(Format)});
    write(stream_, Format{plain_samples, static_cast<std::uint16_t>(channels_), rate, rate * frame_bytes, frame_bytes,
                          sample_bits});
    write(stream_, Chunk{data_tag, data_bytes_});
}

} // namespace engine
