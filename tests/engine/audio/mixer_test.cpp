/*
 * Plays generated clips of one steady level through an AudioSource, so that a sample of the mix
 * shows the volume directly. Some tests advance frames and ask is_playing when a sound ends. The
 * recording tests replace the engine with one that writes a file, spend half a second on each step
 * and compare one sample per half second. They call start_recording before making a source and
 * finish_recording last, as both end the running engine.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/wav_file.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr int clip_rate = 32000;
constexpr float clip_level = 0.25f;

class MixerTest : public EngineTest {
protected:
    /// A source with a clip of one second at a steady level.
    AudioSource& make_source(int channels = 1) {
        const std::string name = "steady" + std::to_string(channels);
        std::filesystem::create_directories(folder_ / "vorn/sound");
        // The unnamed writer is destroyed at the end of this statement, before find looks for the
        // clip. Two channels take 64000 samples to fill the same second.
        WavWriter(folder_ / "vorn/sound" / (name + ".wav"), channels, clip_rate)
            .append(std::vector(static_cast<std::size_t>(clip_rate) * channels, clip_level));
        auto& source = create_object("speaker").add<AudioSource>();
        source.clip = AudioClip::find(name);
        return source;
    }

    // Counts whole frames, so the result is a multiple of 1 / fps. It gives up at ten seconds, so
    // a sound that never ends cannot hang the test.
    double seconds_until_silent(const AudioSource& source, int fps = 60) {
        int count = 0;
        for (; source.is_playing() && count < 10 * fps; ++count) frames(1, 1.0 / fps);
        return static_cast<double>(count) / fps;
    }

    void start_recording() {
        // Reset first, as the assignment below would otherwise construct the new engine while the
        // old one still lives.
        engine_.reset();
        EngineOptions options;
        options.content = {{folder_}, "scenes", "vorn/prefab", "vorn/sprite", "vorn/sound"};
        options.audio = {AudioOptions::Output::file, folder_ / "mix.wav"};
        options.window.offscreen = true;
        engine_ = std::make_unique<Engine>(options);
    }

    /// The left channel's level in the middle of each half second.
    std::vector<float> finish_recording() {
        engine_.reset();
        const WavFile mix = WavFile::open(folder_ / "mix.wav");
        const std::vector<std::int16_t> samples = mix.read_samples();
        const auto half_second = static_cast<std::size_t>(mix.rate * mix.channels / 2);
        std::vector<float> levels;
        // Sampling mid-step keeps clear of the changes at its borders. In a stereo mix at 48000,
        // half a second is 48000 samples and the first index is 24000, which is even and so on the
        // left.
        for (std::size_t index = half_second / 2; index < samples.size(); index += half_second)
            levels.push_back(static_cast<float>(samples[index]) / 32767);
        return levels;
    }
};

auto levels_near(const std::vector<float>& levels) {
    return testing::Pointwise(testing::FloatNear(0.01f), levels);
}

TEST_F(MixerTest, AClipLastsItsTimeByPitchWhateverTheFrameRateAndTimeScale) {
    AudioSource& source = make_source();
    set_time_scale(0);
    for (const int fps : {30, 60}) {
        for (const float pitch : {0.5f, 1.0f, 2.0f}) {
            source.pitch = pitch;
            source.play();
            EXPECT_NEAR(seconds_until_silent(source, fps), 1 / pitch, 1.01 / fps);
        }
    }
}

TEST_F(MixerTest, APauseHoldsThePlaceAndAStopEndsWhatIsHeld) {
    AudioSource& source = make_source();
    source.play_one_shot();
    wait(0.25);
    source.pause();
    // Longer than the whole clip, so a pause that let it run on would leave nothing to resume.
    wait(3);
    EXPECT_FALSE(source.is_playing());
    source.resume();
    EXPECT_NEAR(seconds_until_silent(source), 0.75, 0.02);

    source.play();
    source.pause();
    source.stop();
    source.resume();
    EXPECT_FALSE(source.is_playing());
}

TEST_F(MixerTest, OnlyTheClipLoopsAndHidingTheSourceStopsIt) {
    AudioSource& source = make_source();
    source.loop = true;
    source.play_one_shot();
    EXPECT_NEAR(seconds_until_silent(source), 1, 0.02);
    source.play();
    wait(3.5);
    EXPECT_TRUE(source.is_playing());

    // The looping clip cannot end by itself, so silence at the end shows that hiding stopped it
    // and that play on a hidden source starts nothing, not even later.
    source.object().set_active(false);
    source.play();
    source.object().set_active(true);
    EXPECT_FALSE(source.is_playing());
}

TEST_F(MixerTest, AFaultyClipIsAnErrorThatNamesItsFile) {
    AudioSource& source = make_source();
    write_content("vorn/sound/faulty.wav", "RIFF....WAVEdata");
    source.clip = AudioClip::find("faulty");
    EXPECT_THAT([&] { source.play(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("faulty.wav")));
}

TEST_F(MixerTest, TheRecordingFollowsTheSourceInStepWithTheFrames) {
    start_recording();
    AudioSource& source = make_source(2);
    const std::vector<std::function<void()>> steps = {
        [&] { source.play(); },
        [&] { source.pause(); },
        [&] {
            source.resume();
            source.volume = 2;
        },
        [&] {},
        [&] {
            source.loop = true;
            source.mute = true;
            source.play();
        },
        [&] {
            source.mute = false;
            source.volume = 1;
        },
        [&] { source.play_one_shot(2); },
        [&] { source.volume = 3; },
        [&] { destroy(source.object()); },
    };
    for (const auto& step : steps) {
        step();
        wait(0.5);
    }
    // One level per step. The fourth is 0 because the clip's second has run out by then. The
    // one-shot at twice the volume adds 0.5 to the loop's 0.25. At volume 3 the loop alone gives
    // 0.75, and the sum passes full scale and is held at 1.
    EXPECT_THAT(finish_recording(), levels_near({0.25f, 0, 0.5f, 0, 0, 0.25f, 0.75f, 1, 0}));
}

TEST_F(MixerTest, AMonoClipIsHeardAtItsOwnLevel) {
    start_recording();
    make_source().play();
    wait(0.5);
    EXPECT_THAT(finish_recording(), levels_near({clip_level}));
}

} // namespace
} // namespace engine
