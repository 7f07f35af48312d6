/*
 * Keeps a list of voices for each source, one for every playing of its clip. The methods here only
 * add, drop or flag voices; the mixer reads the list, moves the positions on and removes voices
 * that have ended. It finds sources through the Running set, which enabling and disabling keep up
 * to date.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/content/library.h"
#include "engine/scene/running.h"

namespace engine {

AudioClip AudioClip::find(std::string_view path) {
    AudioClip clip;
    if (!Library::get().locate(Library::Kind::sound, path).empty()) clip.path_ = path;
    return clip;
}

std::string_view AudioClip::name() const {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
    return std::string_view(path_).substr(path_.rfind('/') + 1);
}

REGISTER_COMPONENT(AudioSource);

void AudioSource::describe(Schema<AudioSource>& schema) {
    schema.field("clip", &AudioSource::clip);
    schema.field("volume", &AudioSource::volume);
    schema.field("pitch", &AudioSource::pitch);
    schema.field("loop", &AudioSource::loop);
    schema.field("mute", &AudioSource::mute);
    schema.field("play_on_enable", &AudioSource::play_on_enable);
    schema.operation("play", &AudioSource::play);
    schema.operation("stop", &AudioSource::stop);
}

void AudioSource::play() {
    // One-shots play on. The old voice goes even when add_voice then refuses a new one.
    std::erase_if(voices_, [](const Voice& voice) { return !voice.is_one_shot; });
    add_voice(false, 1);
}

void AudioSource::play_one_shot(float volume_scale) {
    add_voice(true, volume_scale);
}

void AudioSource::stop() {
    voices_.clear();
}

void AudioSource::pause() {
    for (Voice& voice : voices_) voice.is_paused = true;
}

void AudioSource::resume() {
    for (Voice& voice : voices_) voice.is_paused = false;
}

bool AudioSource::is_playing() const {
    // With no voices all_of is true, so an empty source is not playing. One held and one sounding
    // voice make it both playing and paused.
    return !std::ranges::all_of(voices_, &Voice::is_paused);
}

bool AudioSource::is_paused() const {
    return std::ranges::any_of(voices_, &Voice::is_paused);
}

void AudioSource::on_enable() {
    Running<AudioSource>::add(*this);
    if (play_on_enable) play();
}

void AudioSource::on_disable() {
    Running<AudioSource>::remove(*this);
    stop();
}

void AudioSource::add_voice(bool is_one_shot, float volume_scale) {
    // Not `is_running`: a neighbour that awakes first may already ask for a sound.
    if (!clip || !is_enabled() || !object().is_active_in_scene()) return;
    // Ids are shared by all sources and not reused, so a restarted clip is a new voice to the
    // channels.
    static std::uint64_t last_id = 0;
    voices_.push_back({++last_id, &Mixer::get().file_of(clip), is_one_shot, volume_scale});
}

} // namespace engine
