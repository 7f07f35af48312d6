#include "engine/audio/audio_device.h"

#include "engine/base/error.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <cstdlib>
#include <vector>

namespace engine {

struct AudioDevice::Handles {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

namespace {

/// The user's own choice of log level stands.
void quieten_openal() {
    setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
}

/// Before `main`, while the program has one thread: changing the environment while another thread reads it can crash
/// that thread.
const bool is_openal_quietened = (quieten_openal(), true);

void ignore_alsa_message(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                         const char* /*format*/, ...) {}

/// ALSA, which OpenAL loads by itself, prints a screenful when there is no card.
void quieten_alsa() {
    using SetHandler = int (*)(decltype(&ignore_alsa_message));
    void* const alsa = dlopen("libasound.so.2", RTLD_LAZY);
    void* const set_handler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr;
    if (set_handler) reinterpret_cast<SetHandler>(set_handler)(ignore_alsa_message);
}

std::unique_ptr<AudioDevice> with_context(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) return nullptr;
    auto handles = std::make_unique<AudioDevice::Handles>();
    handles->device.reset(device);
    // The mix is flat stereo, and is heard exactly as loud as it was made.
    attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0});
    handles->context.reset(alcCreateContext(device, attributes.data()));
    if (!handles->context || !alcMakeContextCurrent(handles->context.get())) return nullptr;
    return std::make_unique<AudioDevice>(std::move(handles));
}

} // namespace

std::future<std::unique_ptr<AudioDevice>> AudioDevice::open_sound_card() {
    return std::async(std::launch::async, [] {
        quieten_alsa();
        return with_context(alcOpenDevice(nullptr), {});
    });
}

std::unique_ptr<AudioDevice> AudioDevice::open_loopback() {
    // The first call into OpenAL probes every sound system, which a recording has no use for. The engine's mixer opens
    // this before anything starts a thread.
    setenv("ALSOFT_DRIVERS", "null", /*overwrite=*/0);
    auto device = with_context(alcLoopbackOpenDeviceSOFT(nullptr),
                               {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                ALC_FREQUENCY, loopback_rate});
    if (!device) throw Error("this OpenAL cannot record the game's sound");
    return device;
}

AudioDevice::AudioDevice(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}

AudioDevice::~AudioDevice() {
    alcMakeContextCurrent(nullptr);
}

void AudioDevice::render(std::span<float> samples) {
    alcRenderSamplesSOFT(handles_->device.get(), samples.data(),
                         static_cast<ALCsizei>(samples.size() / loopback_channels));
}

void AudioDevice::set_resting(bool resting) {
    (resting ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(handles_->device.get());
}

} // namespace engine
