#pragma once

#include "core/game.h"

namespace game {

class ShareScreenshot;
class stars_3;

/// The result screen, made anew for every ending. Its buttons appear once the chest has been opened.
class game_over_GUI final : public Component {
public:
    static inline Ref<game_over_GUI> Instance;

    Ref<Object> WIN_GROUP;
    Ref<Object> FAILED_GROUP;
    Ref<Object> chest_group;
    Ref<Object> button_container;
    Ref<Text> exp_txt;
    Ref<Text> soft_txt;
    Ref<Text> message_failed_txt;
    Ref<Text> message_win_txt;
    Ref<Text> replay_btn_txt;
    Ref<Text> distance_txt;
    Ref<Text> record_txt;
    Ref<Button> home_btn;
    Ref<Button> replay_btn;
    Ref<Button> next_btn;
    Ref<Button> share_btn;
    Ref<Button> open_chest_btn;
    Ref<stars_3> stars_3_;
    Ref<Object> chest_img_failed;
    Ref<Object> chest_img_win;
    Ref<Object> coin_icon;
    Ref<Object> exp_icon;
    Ref<Object> effect_2_stars;
    Ref<Object> effect_3_stars;
    Ref<ShareScreenshot> shareScreenshot;
    /// Hidden for a screenshot, as the HUD is.
    Ref<Object> earnings;
    Ref<Object> BgWin;
    Ref<Object> BgFailed;
    /// Shown only for a screenshot.
    Ref<Object> SearchBox;
    Ref<Object> close_btn;

    static void describe(Schema<game_over_GUI>& schema);
    static Ref<game_over_GUI> load(bool is_win, const std::string& message, int stars,
                                   const std::string& share_txt = "");

    void show_chest_with_effect();
    /// Pays the run's reward, doubled once the double's video has been watched. Only the first call does anything.
    void open_chest();
    bool is_chest_open() const { return is_chest_open_; }

    void shareWork();
    void hideForScreenShot();
    /// Undoes `hideForScreenShot`.
    void showForScreenshot();

private:
    void awake() override;
    void start() override;

    void show_outcome(const std::string& message);
    void bind_buttons();
    Routine reveal_chest();
    void set_screenshot_layout(bool is_for_screenshot);

    Ref<Object> chest_img;
    bool is_win = false;
    std::string message_for_popup;
    int stars = 0;
    bool is_chest_open_ = false;
};

} // namespace game
