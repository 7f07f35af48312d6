#pragma once

#include "core/game.h"

namespace game {

/// The overlay root: the parent of the dialogs and HUD that outlive a scene. The first one stays; a later one removes
/// its object.
class share_GUI final : public Component {
public:
    static inline Ref<share_GUI> Instance;

    /// A button over the whole screen. Its children are its border.
    Ref<Object> anti_click;

    static void describe(Schema<share_GUI>& schema);

    void show_anti_click(bool is_border, std::string_view analytics_refer);
    void hide_anti_click(float time_delay);

private:
    void awake() override;

    Routine hide_anti_click_after(float time_delay);
};

} // namespace game
