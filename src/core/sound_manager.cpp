/*
 * Plays music and effects through the audio sources in its fields. Effects go through the stored
 * engine volume and level music through the stored music volume; both are read anew at each call,
 * so a changed setting counts from the next sound on. LoadMusicAndSound fills in missing settings
 * and starts the main music. PauseSound and ReSound work as a pair over the sources of the scene,
 * sharing the list of what was paused.
 */
#include "core/sound_manager.h"

#include "core/helper.h"
#include "core/stop_sound_scheduled.h"
#include "core/stored_keys.h"

namespace game {
namespace {

constexpr float swipe_volume = 0.3f;
constexpr float car_start_seconds = 2;

} // namespace

REGISTER_COMPONENT(SoundManager);

void SoundManager::describe(Schema<SoundManager>& schema) {
    schema.field("mainMusic", &SoundManager::mainMusic);
    schema.field("level_music", &SoundManager::level_music);
    schema.field("click", &SoundManager::click);
    schema.field("swipe", &SoundManager::swipe);
    schema.field("queda", &SoundManager::queda);
    schema.field("purchase", &SoundManager::purchase);
    schema.field("upgrade", &SoundManager::upgrade);
    schema.field("congratulations", &SoundManager::congratulations);
    schema.field("coin_earning_pack", &SoundManager::coin_earning_pack);
    schema.field("coin_earning_one", &SoundManager::coin_earning_one);
    schema.field("coin_play", &SoundManager::coin_play);
    schema.field("gold_shin_low", &SoundManager::gold_shin_low);
    schema.field("gold_shin_high", &SoundManager::gold_shin_high);
    schema.field("gold_collect", &SoundManager::gold_collect);
    schema.field("car_start_1", &SoundManager::car_start_1);
    schema.field("car_start_2", &SoundManager::car_start_2);
    schema.field("beep", &SoundManager::beep);
    schema.field("refuel", &SoundManager::refuel);
    schema.field("no2", &SoundManager::no2);
    schema.field("crash", &SoundManager::crash);
    schema.field("crash1", &SoundManager::crash1);
    schema.field("crash2", &SoundManager::crash2);
    schema.field("crash3", &SoundManager::crash3);
    schema.field("success", &SoundManager::success);
    schema.field("win_male", &SoundManager::win_male);
    schema.field("failure", &SoundManager::failure);
    schema.field("woohoo", &SoundManager::woohoo);
    schema.field("wow", &SoundManager::wow);
    schema.field("awasome", &SoundManager::awasome);
    schema.field("amazing", &SoundManager::amazing);
    schema.field("great", &SoundManager::great);
}

void SoundManager::awake() {
    // The first instance keeps its place; a later one takes its whole object with it, not just
    // this component.
    if (Instance) return destroy(object());
    Instance = this;
}

bool SoundManager::is_music_on() {
    return settings::get_float(stored_keys::music_volume) > 0;
}

bool SoundManager::is_sound_on() {
    return settings::get_float(stored_keys::engine_volume) > 0;
}

void SoundManager::LoadMusicAndSound() {
    for (const char* key : {stored_keys::music_volume, stored_keys::engine_volume})
        if (!settings::has(key)) settings::set_float(key, 1);
    // Muted music is still started and keeps advancing, and a muted source counts as playing. A
    // second call therefore only refreshes the mute and does not restart the clip.
    mainMusic->mute = settings::get_float(stored_keys::music_volume) < 1;
    if (!mainMusic->is_playing()) mainMusic->play();
}

void SoundManager::play_scale(Ref<AudioSource> aus, float volumeScale) {
    if (is_sound_on()) aus->play_one_shot(volumeScale);
}

Routine SoundManager::play_scale_delay(Ref<AudioSource> aus, float volumeScale, float time_delay) {
    co_await seconds(time_delay);
    // The sound switch is tested after the wait, so turning sound off during the delay silences
    // this one too.
    play_scale(aus, volumeScale);
}

void SoundManager::swipe_sound() {
    // One-shots pile up on a source, so a swipe that is still sounding blocks the next.
    if (!swipe->is_playing()) play_scale(swipe, swipe_volume);
}

void SoundManager::click_sound() {
    // Unlike a one-shot, this replaces the click still sounding, so quick clicks restart it.
    if (is_sound_on()) click->play();
}

void SoundManager::coin_play_sound() {
    if (is_sound_on() && coin_play) coin_play->play();
}

void SoundManager::car_start() {
    // Leaving here also keeps a stopper from being added for a sound that was not played.
    if (!is_sound_on()) return;
    const Ref<AudioSource> source = helper::random_not_duplicate(0, 1) == 1 ? car_start_2 : car_start_1;
    play_scale(source, 1);
    stop_sound_scheduled::init(object(), source, car_start_seconds);
}

void SoundManager::play_crash_music() {
    const std::pair<Ref<AudioSource>, float> crashes[] = {{crash, 2}, {crash1, 2}, {crash2, 1}, {crash3, 1}};
    // The bounds go with the four rows above, so a row added or removed changes them too. The
    // volume multiplies the source's own: 0.5 with a scale of 2 gives a gain of 1.
    const auto& [source, volume] = crashes[helper::random(0, 3)];
    play_scale(source, volume);
}

void SoundManager::play_level_music() {
    // Paused music does not count as playing, so it is started again from its beginning.
    if (is_music_on() && !level_music->is_playing()) level_music->play();
}

void SoundManager::stop_level_music() {
    // Music that an ad has paused would otherwise come back over the next screen.
    if (is_music_on() || level_music->is_paused()) level_music->stop();
}

void SoundManager::stop_effect_music() {
    success->stop();
    failure->stop();
}

void SoundManager::PauseSound() {
    for (const Ref<AudioSource>& source : find_all_of_type<AudioSource>()) {
        // Sources that were already paused stay off the list, so ReSound does not wake them. A
        // second call before ReSound adds to the list instead of replacing it.
        if (!source->is_playing()) continue;
        source->pause();
        paused_.push_back(source);
    }
}

void SoundManager::ReSound() {
    // The list is emptied before the first source resumes, and sources destroyed in the meantime
    // are skipped.
    for (const Ref<AudioSource>& source : std::exchange(paused_, {}))
        if (source) source->resume();
}

} // namespace game
