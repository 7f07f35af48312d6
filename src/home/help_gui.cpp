/*
 * Shows the help popup and, when the player asks for the tutorial, closes the popup first and then
 * loads the tutorial.
 */
#include "home/help_gui.h"

#include "home/overlay_popup.h"
#include "race/tutorial_gui.h"

namespace game {

REGISTER_COMPONENT(help_GUI);

void help_GUI::describe(Schema<help_GUI>& schema) {
    popup_core::describe(schema);
    schema.operation("tutorial_event", &help_GUI::tutorial_event);
}

void help_GUI::load() {
    overlay_popup<help_GUI>("popup/help_GUI").show(true);
}

void help_GUI::tutorial_event() {
    close();
    tutorial_GUI::load();
}

} // namespace game
