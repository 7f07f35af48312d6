#include "core/popup_core.h"

#include "core/analytics_v3.h"
#include "core/effect_popup_show.h"
#include "core/game_controller.h"
#include "core/helper.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tree.h"

namespace game {
namespace {

/// What lies between the first `mark` and the next, or all of `text` when it has none.
std::string_view piece_after(std::string_view text, char mark) {
    const std::size_t first = text.find(mark);
    if (first == text.npos) return text;
    text.remove_prefix(first + 1);
    return text.substr(0, text.find(mark));
}

constexpr float covering_shade = 0.94f;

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
    shade_dialogs_beneath();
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

void popup_core::shade_dialogs_beneath() {
    const Ref<Object> shade = object().find("shade");
    const Ref<Image> fill = shade ? shade->get<Image>() : nullptr;
    if (!fill || !shade->is_active()) return;
    if (!own_shade_) own_shade_ = fill->color;
    fill->color = *own_shade_;
    if (is_over_another_dialog()) fill->color.a = std::max(fill->color.a, covering_shade);
}

bool popup_core::is_over_another_dialog() const {
    for (const UiItem& item : list_ui()) {
        if (item.object == &object()) return false;
        const Ref<popup_core> dialog = item.object->get<popup_core>();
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
