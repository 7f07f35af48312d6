/*
 * Once the frame has ended, switches the car's engine source by the sound setting, gives it a
 * volume that depends on its clip, and starts it. The parent object's source, where there is one,
 * gets the same switch and a fixed volume.
 */
#include "race/settings_loader.h"

#include "core/sound_manager.h"
#include "race/car_controller.h"

namespace game {
namespace {

constexpr float engine_volume = 0.3f;
constexpr float manager_volume = 0.7f;

// Multiplies the base volume by clip name: "engine-monster" plays at 0.3 * 3 = 0.9, and a clip not
// listed here stays at 0.3.
constexpr std::pair<std::string_view, float> clip_factors[] = {
    {"engine-bigmonster", 1.5f}, {"engine-police", 2},  {"Engine Sound", 2},  {"engine-roar", 2},
    {"engine-hotrod", 2},        {"engine-monster", 3}, {"engine-muscle", 3},
};

float factor_of(const AudioClip& clip) {
    for (const auto& [name, factor] : clip_factors)
        if (name == clip.name()) return factor;
    return 1;
}

} // namespace

REGISTER_COMPONENT(SettingsLoader);

Routine SettingsLoader::set_up_sound() {
    // The car is made later in this frame.
    co_await end_of_frame();
    const bool is_on = SoundManager::is_sound_on();

    AudioSource& motor = *CarController::Instance->EngineSoundS;
    motor.set_enabled(is_on);
    motor.loop = true;
    motor.volume = engine_volume * factor_of(motor.clip);
    motor.play();

    if (const Ref<AudioSource> source = object().parent()->get<AudioSource>()) {
        source->set_enabled(is_on);
        source->volume = manager_volume;
    }
}

} // namespace game
