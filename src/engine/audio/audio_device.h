#pragma once

#include <future>
#include <memory>
#include <span>

namespace engine {

/// An OpenAL device, with a context that is current for as long as it lives.
class AudioDevice {
public:
    static constexpr int loopback_channels = 2;
    static constexpr int loopback_rate = 48000;

    /// Opens the sound card on another thread, since a sound server can take long to answer. Gives null without one.
    static std::future<std::unique_ptr<AudioDevice>> open_sound_card();
    /// A device that mixes only when `render` is called. Raises an `Error` when that is not possible. The first one is
    /// opened before any other thread starts, since it sets a variable of the environment.
    static std::unique_ptr<AudioDevice> open_loopback();

    struct Handles;
    explicit AudioDevice(std::unique_ptr<Handles> handles);
    ~AudioDevice();

    /// Fills `samples` with the next stretch of a loopback device's mix.
    void render(std::span<float> samples);
    /// Stops or restarts the mixing for a sound card.
    void set_resting(bool resting);

private:
    std::unique_ptr<Handles> handles_;
};

} // namespace engine
