#pragma once

#include "engine/audio/wav_file.h"

#include <map>

namespace engine {

/// How a voice should sound at this moment.
struct Playback {
    std::uint64_t voice;
    const WavFile* file;
    /// Seconds into the clip. Used only when the voice is new to the channels.
    double position;
    float gain;
    float pitch;
    bool loops;
    bool is_paused;
};

/// Makes the current `AudioDevice` sound like the mixer's voices. Samples are read when a clip is first heard.
class Channels {
public:
    Channels() = default;
    Channels(const Channels&) = delete;
    Channels& operator=(const Channels&) = delete;
    ~Channels();

    /// Starts the voices that are new, adjusts the others, and stops those that are no longer listed.
    void follow(std::span<const Playback> playbacks);
    /// The voice has had its time. The sound card may lag behind the frames, so its end is left to play.
    void let_finish(std::uint64_t voice);

private:
    struct Channel {
        std::uint64_t voice;
        const WavFile* file;
        unsigned source;
        bool is_paused = true;
        bool is_finishing = false;
    };

    Channel* find(std::uint64_t voice);
    Channel* open(const Playback& playback);
    unsigned buffer_of(const WavFile& file);
    void free_unused_music();

    std::vector<Channel> channels_;
    std::map<const WavFile*, unsigned> buffers_;
};

} // namespace engine
