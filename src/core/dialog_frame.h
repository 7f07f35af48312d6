#pragma once

#include "core/game.h"

namespace game {

/// On the root of a dialog's frame. Whatever lies beneath the dialog's outline, such as the close button of another
/// dialog, the buttons of the result screen or a panel's heading, would read as part of this dialog if the shade only
/// dimmed it. So while the shade shows, the halo, a dark mat that fades out at its edge, lies behind the panel on its
/// place, size and scale and hides what it covers.
class dialog_frame final : public Component {
public:
    Ref<Object> panel;
    Ref<Object> shade;
    Ref<Object> halo;
    /// How far the halo reaches beyond the panel's sides, and beyond its top and bottom, fading over its outer part.
    /// Less far up and down, where it would hide the counters that rewards fly to.
    Vec2 halo_margin{170, 130};

    static void describe(Schema<dialog_frame>& schema);

private:
    void awake() override { fit_halo(); }
    void look_as_if_awake() override { fit_halo(); }
    void late_update() override;
    void fit_halo();
};

} // namespace game
