#pragma once

#include "engine/content/schema.h"

namespace engine {

struct WavFile;

/// A sound file. A default-made one is none.
class AudioClip {
public:
    /// By its path below the sounds' folder, without the extension. None when there is no such file.
    static AudioClip find(std::string_view path);

    explicit operator bool() const { return !path_.empty(); }
    bool operator==(const AudioClip&) const = default;
    const std::string& path() const { return path_; }
    /// The last part of the path.
    std::string_view name() const;

private:
    std::string path_;
};

/// Plays a clip, and one-shots over it. Its fields may be changed at any time. Disabling it stops it, and while it is
/// not running it plays nothing. Sound ignores the time scale.
class AudioSource final : public Component {
public:
    AudioClip clip;
    /// May be above 1.
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool play_on_enable = false;

    static void describe(Schema<AudioSource>& schema);

    /// Plays `clip` from its beginning.
    void play();
    /// Plays `clip` once more over whatever is playing.
    void play_one_shot(float volume_scale = 1);
    /// Ends the clip and the one-shots, paused ones too.
    void stop();
    /// Holds the clip and the one-shots that are playing now.
    void pause();
    /// Goes on with what `pause` held and has not been stopped since.
    void resume();

    /// The clip or a one-shot is sounding, muted or not.
    bool is_playing() const;
    bool is_paused() const;

private:
    friend class Mixer;

    /// One playing of a clip.
    struct Voice {
        std::uint64_t id;
        const WavFile* file;
        bool is_one_shot;
        float volume_scale;
        /// Seconds into the clip.
        double position = 0;
        bool is_paused = false;
    };

    void on_enable() override;
    void on_disable() override;
    void add_voice(bool is_one_shot, float volume_scale);

    std::vector<Voice> voices_;
};

} // namespace engine
