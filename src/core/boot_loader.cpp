#include "core/boot_loader.h"

#include "core/sound_manager.h"
#include "engine/content/scenes.h"

namespace game {

REGISTER_COMPONENT(boot_loader);

void boot_loader::start() {
    // The home screen stores a new player's sound switches as on. A scene launched directly needs them too, but
    // brings its own music.
    if (first_scene != home_scene) {
        SoundManager::Instance->LoadMusicAndSound();
        SoundManager::Instance->mainMusic->stop();
    }
    // The change comes at the end of this frame, by when every service has started and made itself persistent.
    load_scene(first_scene);
}

} // namespace game
