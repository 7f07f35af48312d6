#pragma once

#include "core/game.h"
#include "engine/audio/audio_source.h"

namespace game {

/// Holds the game's sounds and plays them as far as the stored switches allow. The first one stays; a later one
/// removes its object.
class SoundManager final : public Component {
public:
    static inline Ref<SoundManager> Instance;

    Ref<AudioSource> mainMusic, level_music;
    Ref<AudioSource> click, swipe, queda, purchase, upgrade, congratulations;
    Ref<AudioSource> coin_earning_pack, coin_earning_one, coin_play, gold_shin_low, gold_shin_high, gold_collect;
    Ref<AudioSource> car_start_1, car_start_2, beep, refuel, no2;
    Ref<AudioSource> crash, crash1, crash2, crash3;
    Ref<AudioSource> success, win_male, failure;
    Ref<AudioSource> woohoo, wow, awasome, amazing, great;

    static void describe(Schema<SoundManager>& schema);

    static bool is_music_on();
    static bool is_sound_on();
    /// Starts the menu music, and stores a missing switch as on.
    void LoadMusicAndSound();

    /// Plays the source's clip over whatever it is playing.
    void play_scale(Ref<AudioSource> aus, float volumeScale);
    Routine play_scale_delay(Ref<AudioSource> aus, float volumeScale, float time_delay);
    void swipe_sound();
    void click_sound();
    void coin_play_sound();
    void car_start();
    void play_crash_music();

    void play_level_music();
    void stop_level_music();
    /// Stops the result screen's jingles.
    void stop_effect_music();

    /// Pauses every source that is playing, anywhere in the scene.
    void PauseSound();
    /// Resumes all that have been paused since the last call, and not stopped or destroyed since.
    void ReSound();

private:
    void awake() override;
    void start() override { make_persistent(object()); }

    std::vector<Ref<AudioSource>> paused_;
};

} // namespace game
