#pragma once

#include "engine/base/service.h"

#include <memory>
#include <string>

namespace engine {

class AudioClip;
class AudioSource;
struct WavFile;

struct AudioOptions {
    enum class Output {
        /// The sound card, or silence with one warning when there is none.
        device,
        silent,
        /// A WAV file, rendered in step with the frames.
        file,
    };

    Output output = Output::silent;
    std::string file;
};

/// Plays what the audio sources ask for. Whatever the output, a sound lasts its time by the frames' clock.
class Mixer : public Service<Mixer> {
public:
    explicit Mixer(const AudioOptions& options);
    ~Mixer();

    /// Called by the engine every frame, with unscaled time.
    void update(double seconds);
    /// Holds all sound, and lets the sound card rest, while the game is out of sight.
    void set_suspended(bool suspended);

private:
    friend class AudioSource;

    /// Reads the clip's header on first use. Raises an `Error` for a faulty file.
    const WavFile& file_of(const AudioClip& clip);
    void send_voices();
    void advance_voices(AudioSource& source, double seconds);

    struct State;
    std::unique_ptr<State> state_;
};

} // namespace engine
