#pragma once

#include "core/popup_core.h"
#include "engine/render/sprite.h"
#include "home/social_mark_v2.h"

namespace game {

class btn_switch;

/// The settings popup: the music and sound switches, the four social asks and the way to the help.
class settings_GUI final : public popup_core {
public:
    static inline Ref<settings_GUI> Instance;
    static constexpr const char* prefab = "popup/settings_GUI";
    static inline const social_mark_v2 rate_sm{"rate", "rate & reviews", 0};

    Ref<Image> soundImage;
    Ref<Image> musicImage;
    Sprite soundOn;
    Sprite soundOff;
    Sprite musicOn;
    Sprite musicOff;
    Ref<btn_switch> sound_switch;
    Ref<btn_switch> music_switch;
    Ref<Object> restore_purchase_btn;

    static void describe(Schema<settings_GUI>& schema);

    static void load();
    void show_full();
    void init();

    /// Shows the stored switches. A missing one is stored as on.
    void LoadMusicAndSound();
    void ToggleMusic();
    void ToggleSound();

    void rate();
    void fb();
    void youtube();
    void more_game();
    void show_ask_popup(const social_mark_v2& sm, const std::string& title_str, const std::string& question_str,
                        const std::string& reward_str, vorn_event accept_work_event);

    void help();
    void restore_purchase();

private:
    struct RewardedAsk;

    void awake() override { Instance = this; }
    void show_music(bool on);
    void show_sound(bool on);
    void ask(const RewardedAsk& details);
};

} // namespace game
