#pragma once

#include "core/popup_core.h"

namespace game {

class progress_bar;

/// Shows the player's level and its coin gain, and pays the gold for levelling up.
class level_GUI final : public popup_core {
public:
    static inline Ref<level_GUI> Instance;
    static constexpr const char* prefab = "popup/level_popup";

    Ref<Object> level_up_img;
    Ref<Object> strike_img;
    Ref<Text> level_txt, percent_txt, percent_old_txt, next_percent_txt, need_txt, amount_bonus_txt;
    Ref<progress_bar> exp_progress_bar;
    Ref<Object> collect_container;
    Ref<Button> collect_btn;

    static void describe(Schema<level_GUI>& schema);

    static void load();
    static void close_static();
    /// The popup stands in for a panel, so its close button opens the map list.
    static void leave();

    /// Fills the popup in. A level-up that it marks counts as seen from then on.
    void init_popup();
    void bonus_level_up();

private:
    void awake() override { Instance = this; }

    void show_level_up_marks();
    void show_bonus();
};

} // namespace game
