#pragma once

#include "core/game.h"

namespace game {

/// Prepares the older menu's scene and serves its plain buttons. It has two debug keys: V gives `startScore` coins,
/// and H erases every stored setting.
class MenuTools final : public Component {
public:
    /// The coins given on the first run.
    int startScore = 0;
    Ref<Text> CoinsTXT;
    int ResolutionX = 1280;
    int ResolutionY = 720;
    Template manuMusic;

    static void describe(Schema<MenuTools>& schema);

    static void SetTrue(Ref<Object> target) { target->set_active(true); }
    static void SetFalse(Ref<Object> target) { target->set_active(false); }
    static void ToggleObject(Ref<Object> target) { target->set_active(!target->is_active()); }
    static void LoadLevel(std::string_view scene);
    static void LoadLevelAsync(std::string_view scene);
    static void OpenURL(std::string_view address);
    static void Exit();

private:
    void start() override;
    void update() override;

    void switch_to_menu_music() const;
    void set_up_first_run() const;
    void take_over_screen() const;
    void give_start_score() const;
};

} // namespace game
