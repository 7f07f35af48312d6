/*
 * Keeps a single overlay root and switches its full-screen button, which logs clicks under the
 * name given when it was shown.
 */
#include "core/share_gui.h"

#include "core/analytics_v3.h"
#include "engine/ui/button.h"

namespace game {

REGISTER_COMPONENT(share_GUI);

void share_GUI::describe(Schema<share_GUI>& schema) {
    schema.field("anti_click", &share_GUI::anti_click);
}

void share_GUI::awake() {
    if (Instance) return destroy(object());
    Instance = this;
}

void share_GUI::show_anti_click(bool is_border, std::string_view analytics_refer) {
    anti_click->set_active(true);
    // The handler owns a copy of the name, since the viewed text may be gone by the time of a
    // click.
    anti_click->get<Button>()->on_click.set(
        *this, [refer = std::string(analytics_refer)] { analytics_v3::log("anti_click", refer); });
    anti_click->move_to_front();
    for (Object* border : anti_click->children()) border->set_active(is_border);
}

void share_GUI::hide_anti_click(float time_delay) {
    run(hide_anti_click_after(time_delay));
}

Routine share_GUI::hide_anti_click_after(float time_delay) {
    co_await seconds(time_delay);
    anti_click->set_active(false);
}

} // namespace game
