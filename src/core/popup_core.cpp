/*
 * Shows and hides dialogs through the active flag of their object, with the ads banner and the
 * analytics following each change. Both ways of closing end in `hide`, but only `close` checks
 * first that the dialog is open.
 */
#include "core/popup_core.h"

#include "core/analytics_v3.h"
#include "core/effect_popup_show.h"
#include "core/game_controller.h"
#include "core/helper.h"
#include "engine/ui/ui_tree.h"

namespace game {
namespace {

/// What lies between the first `mark` and the next, or all of `text` when it has none.
std::string_view piece_after(std::string_view text, char mark) {
    // For ']', "[3]receive_GUI" gives "receive_GUI": there is no second mark, so `find` returns
    // npos and `substr` takes all the rest.
    const std::size_t first = text.find(mark);
    if (first == text.npos) return text;
    text.remove_prefix(first + 1);
    return text.substr(0, text.find(mark));
}

} // namespace

REGISTER_COMPONENT(popup_core);

void popup_core::show(bool is_sound) {
    object().set_active(true);
    if (panel) {
        panel->set_active(true);
        panel->add<effect_popup_show>().is_sound_popup = is_sound;
    }
    if (is_ads && game_controller::Instance) game_controller::Instance->hide_ads_banner();
    object().move_to_front();
    // A reused dialog is named "[uses]template".
    analytics_v3::log("popup", "show", analytics_v3::without_blanks(piece_after(piece_after(object().name, ']'), ')')));
}

void popup_core::close() {
    if (!object().is_active()) return helper::LOG_EDITOR(fmt::format("hide detect {} False", object().name));
    hide("close");
}

void popup_core::close_out_side() {
    hide("close_out_side");
}

bool popup_core::has_dialog_above() const {
    bool is_past = false;
    for (const UiItem& item : list_ui()) {
        // Items count from this dialog's own onwards, so the test below has to leave out the
        // dialog itself. If its object is not in the list, the answer is false.
        if (item.object == &object()) is_past = true;
        const Ref<popup_core> dialog = is_past ? item.object->get<popup_core>() : nullptr;
        if (dialog && dialog.get() != this) return true;
    }
    return false;
}

void popup_core::hide(std::string_view action) {
    object().set_active(false);
    if (is_ads && is_hide_ads_when_done && game_controller::Instance) game_controller::Instance->show_ads_banner(true);
    analytics_v3::log("popup", action);
}

} // namespace game
