/*
 * Builds the loading page anew on each `load`: it clones the prefab under the shared GUI, fills it
 * in and then shows it. `share_GUI::Instance` must exist by then.
 */
#include "core/loading_gui_v1.h"

#include "core/resources_controller_v1.h"
#include "core/share_gui.h"
#include "engine/ui/text.h"

namespace game {

REGISTER_COMPONENT(loading_GUI_v1);

void loading_GUI_v1::describe(Schema<loading_GUI_v1>& schema) {
    popup_core::describe(schema);
    schema.field("empty_txt", &loading_GUI_v1::empty_txt);
    schema.field("long_txt", &loading_GUI_v1::long_txt);
    schema.field("close_btn", &loading_GUI_v1::close_btn);
}

void loading_GUI_v1::load(std::string_view message, bool is_close_btn) {
    loading_GUI_v1& page =
        *resources_controller_v1::load_prefab_CLONE("popup/loading_GUI", share_GUI::Instance->object(), false)
             ->get<loading_GUI_v1>();
    // The two labels exclude each other, so both are set each time, whatever state the prefab was
    // saved in.
    page.empty_txt->object().set_active(message.empty());
    page.long_txt->object().set_active(!message.empty());
    page.long_txt->text = message;
    page.close_btn->set_active(is_close_btn);
    page.show(true);
}

} // namespace game
