#pragma once

#include "core/game.h"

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

    /// Another open dialog is drawn over this one, on any canvas.
    bool has_dialog_above() const;

private:
    void hide(std::string_view action);
};

} // namespace game
