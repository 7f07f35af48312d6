#include "core/dialog_frame.h"

namespace game {

REGISTER_COMPONENT(dialog_frame);

void dialog_frame::describe(Schema<dialog_frame>& schema) {
    schema.field("panel", &dialog_frame::panel);
    schema.field("shade", &dialog_frame::shade);
    schema.field("halo", &dialog_frame::halo);
    schema.field("halo_margin", &dialog_frame::halo_margin);
}

void dialog_frame::late_update() {
    // A dialog that stands in for a panel of the screen beneath has no shade, and needs no halo either.
    const bool is_shown = shade->is_active() && panel->is_active();
    if (halo->is_active() != is_shown) halo->set_active(is_shown);
    // Following the panel as it pops in.
    if (is_shown) fit_halo();
}

void dialog_frame::fit_halo() {
    Layout around = panel->layout;
    around.size = around.size + halo_margin * 2;
    halo->layout = around;
    halo->set_local_position(panel->local_position());
    halo->set_local_scale(panel->local_scale());
}

} // namespace game
