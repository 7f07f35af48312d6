/*
 * Checks which sounds can be heard under the stored volumes, and which sources stop and come back
 * around a pause. Each test calls LoadMusicAndSound() before it plays anything and then looks at
 * the audio sources themselves, both those of the sound service and others in the scene.
 */
#include "core/sound_manager.h"

#include "core/stored_keys.h"
#include "engine/content/scenes.h"
#include "support/engine_test.h"

namespace game {
namespace {

class SoundTest : public EngineTest {
protected:
    // A source that does not belong to the sound service. It loops, so a pause finds it still
    // playing.
    AudioSource& humming_source() {
        AudioSource& source = *build("AudioSource: {clip: engine-roar, loop: true}").get<AudioSource>();
        source.play();
        return source;
    }

    SoundManager& sound = *instantiate(Template::find("service/sound")).get<SoundManager>();
};

TEST_F(SoundTest, TheSwitchesGateEffectsAndMusicApart) {
    // A volume of 0 turns the effects off, while any music volume above it, here a half, leaves
    // the music on.
    settings::set_float(stored_keys::engine_volume, 0);
    settings::set_float(stored_keys::music_volume, 0.5f);
    sound.LoadMusicAndSound();
    sound.click_sound();
    sound.car_start();
    sound.play_crash_music();
    sound.play_level_music();

    std::vector<std::string> heard;
    for (const auto& source : find_all_of_type<AudioSource>())
        if (source->is_playing() && !source->mute) heard.push_back(source->object().name);
    // The crash music follows the effects switch despite its name, so it is not in the list.
    EXPECT_THAT(heard, testing::ElementsAre("level_music"));
}

TEST_F(SoundTest, CarStartsAlternateAndAreCutAfterTwoSeconds) {
    sound.LoadMusicAndSound();
    // With the clip of the main music, silence after 2.1 seconds comes from the cut and not from a
    // short clip running out.
    sound.car_start_1->clip = sound.car_start_2->clip = sound.mainMusic->clip;
    sound.car_start();
    sound.car_start();
    wait(1.9);
    EXPECT_TRUE(sound.car_start_1->is_playing() && sound.car_start_2->is_playing());
    wait(0.2);
    EXPECT_FALSE(sound.car_start_1->is_playing() || sound.car_start_2->is_playing());
}

TEST_F(SoundTest, ExactlyWhatWasPausedResumesAcrossPausesAndScenes) {
    write_content("scenes/Next.yaml", "children: [{name: quiet, AudioSource: {clip: beep}}]");
    sound.LoadMusicAndSound();
    frames(1);
    humming_source();
    sound.PauseSound();
    load_scene("Next");
    frames(1);
    const AudioSource& later = humming_source();
    // The main music is silent already, so this second pause finds only the new source playing. It
    // must add that source to what the first pause noted, not replace it.
    sound.PauseSound();
    EXPECT_FALSE(sound.mainMusic->is_playing() || later.is_playing());

    sound.ReSound();
    EXPECT_TRUE(sound.mainMusic->is_playing());
    EXPECT_TRUE(later.is_playing());
    EXPECT_FALSE(find_named("quiet")->get<AudioSource>()->is_playing());
}

TEST_F(SoundTest, WhatIsStoppedWhilePausedStaysStopped) {
    sound.LoadMusicAndSound();
    sound.play_level_music();
    sound.play_scale(sound.failure, 1);
    sound.PauseSound();
    // Stopping a paused source must also take it off what ReSound() brings back.
    sound.stop_level_music();
    sound.stop_effect_music();
    sound.ReSound();
    EXPECT_FALSE(sound.level_music->is_playing());
    EXPECT_FALSE(sound.failure->is_playing());
}

} // namespace

} // namespace game
