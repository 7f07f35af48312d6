#pragma once

#include "core/game.h"

namespace engine {
class Slider;
class Toggle;
} // namespace engine

namespace game {

/// The older settings screen. Its controls call these operations, which store what they show.
class SettingsMenu final : public Component {
public:
    Ref<Slider> engineVolume, musicVolume;
    Ref<Toggle> showDistance, coinAudio;
    Ref<Text> currentResolution, currentQuality;
    /// Not read: the game has no cheats.
    bool activateCheats = false;

    static void describe(Schema<SettingsMenu>& schema);

    void SetEngineVolume();
    void SetMusicVolume();
    /// These store the state that their toggle has at the end of the frame.
    void SetShowDistance();
    void SetCoinAudio();
    /// Stores and names the choice, from 0 to 2. The screen stays as it is.
    void SetResolution(int value);
    /// Only 0, 3 and 5 have a name; the label stays for the others.
    void SetQualityLevel(int value);
    /// The game has no cheats.
    void EnterCheat() {}

private:
    void start() override;
};

} // namespace game
