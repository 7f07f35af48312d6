#pragma once

#include "core/game.h"

#include <optional>

namespace game {

/// Base of the dialogs, each of which is made once and then only shown and hidden.
class popup_core : public Component {
public:
    /// What pops in. May be none.
    Ref<Object> panel;
    /// Showing and closing go through the app controller's banner hooks.
    bool is_ads = false;
    bool is_hide_ads_when_done = true;

    template <class T>
    static void describe(Schema<T>& schema) {
        schema.field("panel", &popup_core::panel);
        schema.field("is_ads", &popup_core::is_ads);
        schema.field("is_hide_ads_when_done", &popup_core::is_hide_ads_when_done);
        schema.operation("close", &popup_core::close);
        schema.operation("close_out_side", &popup_core::close_out_side);
    }

    /// Shows it over its siblings.
    void show(bool is_sound);
    /// Does nothing when it is hidden already.
    void close();
    void close_out_side();

private:
    void hide(std::string_view action);
    /// Over another open dialog, the shade all but hides that one, whose frame and close button would otherwise read
    /// as this one's.
    void shade_dialogs_beneath();
    bool is_over_another_dialog() const;

    /// The shade's own colour, for when nothing lies beneath.
    std::optional<Color> own_shade_;
};

} // namespace game
