/*
 * Keeps one OpenAL source for each voice in the mixer's list and one buffer for each sound file.
 * Each call to follow closes channels whose voice is gone, opens those that are new and passes on
 * gain, pitch, looping and pause. A voice that ends by itself is marked through let_finish before
 * it leaves the list, or the next follow would cut it off. An OpenAL context must be current
 * throughout, the destructor included.
 */
#include "engine/audio/channels.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>

namespace engine {
namespace {

// OpenAL caps a source's gain at 1 by default, which would flatten sounds scaled above their
// level.
constexpr float highest_gain = 16;
/// Longer clips are music, and are not kept in memory between playings.
constexpr double longest_kept_seconds = 15;
/// A short sinc filter. The default, linear, lets images of the clip's spectrum through.
constexpr ALint preferred_resampler = 3;

ALint state_of(ALuint source) {
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

/// OpenAL would place a mono clip in space, and so play it at little more than half its level.
std::vector<std::int16_t> stereo_samples(const WavFile& file) {
    std::vector<std::int16_t> samples = file.read_samples();
    if (file.channels == 2) return samples;
    std::vector<std::int16_t> doubled(2 * samples.size());
    // Each mono sample goes to both sides: a, b becomes a, a, b, b.
    for (std::size_t index = 0; index < doubled.size(); ++index) doubled[index] = samples[index / 2];
    return doubled;
}

} // namespace

Channels::~Channels() {
    // Sources go first, since OpenAL refuses to delete a buffer that a source still uses.
    for (const Channel& channel : channels_) alDeleteSources(1, &channel.source);
    for (const auto& [file, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

void Channels::follow(std::span<const Playback> playbacks) {
    const std::size_t closed = std::erase_if(channels_, [&](const Channel& channel) {
        // A finishing channel is no longer listed, so its own state decides: it stays until the
        // card has played it out.
        const bool stays = channel.is_finishing
                               ? state_of(channel.source) == AL_PLAYING
                               : std::ranges::find(playbacks, channel.voice, &Playback::voice) != playbacks.end();
        if (!stays) alDeleteSources(1, &channel.source);
        return !stays;
    });

    for (const Playback& playback : playbacks) {
        Channel* channel = find(playback.voice);
        if (!channel) channel = open(playback);
        // OpenAL had no source to give. The voice is tried again at the next call, from the
        // position it has reached by then.
        if (!channel) continue;
        alSourcef(channel->source, AL_GAIN, playback.gain);
        alSourcef(channel->source, AL_PITCH, playback.pitch);
        alSourcei(channel->source, AL_LOOPING, playback.loops ? AL_TRUE : AL_FALSE);
        // A new channel is marked paused, so a voice that should sound counts as a change and is
        // started below.
        if (playback.is_paused == channel->is_paused) continue;
        channel->is_paused = playback.is_paused;
        // A card that ran ahead of the frames has ended the clip, and would play it again.
        if (state_of(channel->source) != AL_STOPPED)
            (playback.is_paused ? alSourcePause : alSourcePlay)(channel->source);
    }
    // Only a closed channel can leave a buffer unused.
    if (closed > 0) free_unused_music();
}

void Channels::let_finish(std::uint64_t voice) {
    // A voice that got no channel has nothing to finish.
    if (Channel* channel = find(voice)) channel->is_finishing = true;
}

Channels::Channel* Channels::find(std::uint64_t voice) {
    const auto found = std::ranges::find(channels_, voice, &Channel::voice);
    // Points into the vector, so it holds only until a channel is added or removed.
    return found == channels_.end() ? nullptr : &*found;
}

Channels::Channel* Channels::open(const Playback& playback) {
    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0) return nullptr;
    // The buffer comes before the offset, which is a place within it.
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer_of(*playback.file)));
    alSourcef(source, AL_MAX_GAIN, highest_gain);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcei(source, AL_SOURCE_RESAMPLER_SOFT, preferred_resampler);
    alSourcef(source, AL_SEC_OFFSET, static_cast<float>(playback.position));
    return &channels_.emplace_back(Channel{playback.voice, playback.file, source});
}

unsigned Channels::buffer_of(const WavFile& file) {
    // A new entry starts at 0, meaning not loaded. The key is the file's address, so the file must
    // not move while the channels live.
    ALuint& buffer = buffers_[&file];
    if (buffer != 0) return buffer;
    const std::vector<std::int16_t> samples = stereo_samples(file);
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(std::span(samples).size_bytes()),
                 file.rate);
    return buffer;
}

void Channels::free_unused_music() {
    std::erase_if(buffers_, [this](const auto& entry) {
        const auto& [file, buffer] = entry;
        // Finishing channels count as users too. A 90-second clip loses its buffer when its last
        // channel closes, and is read again at its next playing; a 15-second one stays.
        const bool stays = file->seconds() <= longest_kept_seconds ||
                           std::ranges::find(channels_, file, &Channel::file) != channels_.end();
        if (!stays) alDeleteBuffers(1, &buffer);
        return !stays;
    });
}

} // namespace engine
