#pragma once

#include "core/game.h"

namespace game {

/// Mirrors the app controller's video sign with a button inside a popup.
class video_btn_popup_obj final : public Component {
public:
    /// For the designer.
    std::string notes;
    Ref<Object> video_btn;
    /// The video pays gold rather than coins.
    bool is_HARD_reward = false;
    std::string analytics_refer;

    static void describe(Schema<video_btn_popup_obj>& schema);
    static void init(Object& parent, Ref<Object> button, bool is_hard, std::string refer);

    void show_video();

private:
    void update() override;

    bool is_init_event_video_btn = false;
};

} // namespace game
