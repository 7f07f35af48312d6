/*
 * Turns the voices of the running audio sources into sound, frame by frame. Each update takes over
 * the sound card if it has opened, hands the voices to the channels, records if asked to, and then
 * moves every voice on by the frame's time. The last step needs no device, so sounds also end on
 * time when nothing can be heard. Sources keep pointers to the files stored here.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/channels.h"
#include "engine/base/log.h"
#include "engine/content/library.h"
#include "engine/scene/running.h"

#include <optional>

namespace engine {
namespace {

// Zero and negative pitches are raised to this, so a voice that is not paused always moves
// forward.
constexpr float lowest_pitch = 0.01f;
constexpr float highest_pitch = 8;

// The bound comes first, so that a NaN gives way to it.
float pitch_of(const AudioSource& source) {
    return std::min(highest_pitch, std::max(lowest_pitch, source.pitch));
}

float gain_of(const AudioSource& source, float volume_scale) {
    // Muting only takes the gain to 0; the voice runs on and is heard at its current place once
    // unmuted.
    return source.mute ? 0 : std::max(0.0f, source.volume * volume_scale);
}

} // namespace

struct Mixer::State {
    // Voices and channels point at these files. A map leaves its entries in place as it grows, and
    // none is erased.
    std::map<std::string, WavFile> files;
    std::future<std::unique_ptr<AudioDevice>> opening;
    std::unique_ptr<AudioDevice> device;
    // Declared after the device so that it is destroyed first, while the context its sources and
    // buffers belong to still exists.
    std::optional<Channels> channels;
    std::vector<Playback> playbacks;
    bool is_suspended = false;

    std::optional<WavWriter> recording;
    /// The part of a sample frame that the last game frame left over.
    double frames_owed = 0;

    void take_sound_card_if_open() {
        // A wait of zero only polls, so no frame is held up. After get the future is no longer
        // valid, so the result is taken, and a missing card reported, just once.
        if (!opening.valid() || opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        device = opening.get();
        if (!device) return log::warning("there is no sound device, so the game is silent");
        channels.emplace();
    }

    void record(double seconds) {
        frames_owed += seconds * AudioDevice::loopback_rate;
        // Rounding carries its remainder over, so the recording does not drift from the frames. At
        // 144 frames a second each owes 333.33 sample frames, and three in a row render 333, 334
        // and 333, together 1000.
        const double frames = std::round(frames_owed);
        frames_owed -= frames;
        std::vector<float> samples(static_cast<std::size_t>(std::max(frames, 0.0)) * AudioDevice::loopback_channels);
        if (samples.empty()) return;
        device->render(samples);
        recording->append(samples);
    }
};

Mixer::Mixer(const AudioOptions& options) : state_(std::make_unique<State>()) {
    if (options.output == AudioOptions::Output::device) state_->opening = AudioDevice::open_sound_card();
    if (options.output == AudioOptions::Output::file) {
        state_->recording.emplace(options.file, AudioDevice::loopback_channels, AudioDevice::loopback_rate);
        state_->device = AudioDevice::open_loopback();
        state_->channels.emplace();
    }
}

Mixer::~Mixer() = default;

void Mixer::update(double seconds) {
    if (state_->is_suspended) return;
    state_->take_sound_card_if_open();
    // Sending comes before advancing, so a new voice is heard from its beginning.
    if (state_->channels) send_voices();
    if (state_->recording) state_->record(seconds);
    for (AudioSource* source : Running<AudioSource>::all()) advance_voices(*source, seconds);
}

void Mixer::set_suspended(bool suspended) {
    // Repeating the same state does nothing.
    if (std::exchange(state_->is_suspended, suspended) == suspended) return;
    // A recording's device mixes only on request, and update requests nothing while suspended.
    if (state_->device && !state_->recording) state_->device->set_resting(suspended);
}

const WavFile& Mixer::file_of(const AudioClip& clip) {
    auto found = state_->files.find(clip.path());
    // When opening raises an error nothing is stored, so the next call tries the file again.
    if (found == state_->files.end())
        found =
            state_->files.emplace(clip.path(), WavFile::open(Library::get().locate(Library::Kind::sound, clip.path())))
                .first;
    return found->second;
}

void Mixer::send_voices() {
    state_->playbacks.clear();
    for (const AudioSource* source : Running<AudioSource>::all())
        for (const AudioSource::Voice& voice : source->voices_)
            state_->playbacks.push_back({voice.id, voice.file, voice.position, gain_of(*source, voice.volume_scale),
                                         pitch_of(*source), source->loop && !voice.is_one_shot, voice.is_paused});
    state_->channels->follow(state_->playbacks);
}

void Mixer::advance_voices(AudioSource& source, double seconds) {
    for (AudioSource::Voice& voice : source.voices_) {
        if (voice.is_paused) continue;
        voice.position += seconds * pitch_of(source);
        // The overshoot is kept, so loops stay in time: a 3-second clip at 2.9 that moves on by
        // 0.2 lands at 0.1.
        if (source.loop && !voice.is_one_shot) voice.position = std::fmod(voice.position, voice.file->seconds());
    }
    std::erase_if(source.voices_, [this](const AudioSource::Voice& voice) {
        const bool has_ended = voice.position >= voice.file->seconds();
        // Tells the channels before the voice goes, since the next list will lack it.
        if (has_ended && state_->channels) state_->channels->let_finish(voice.id);
        return has_ended;
    });
}

} // namespace engine
