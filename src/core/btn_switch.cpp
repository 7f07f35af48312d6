/*
 * Swaps two objects so that exactly one is active; both directions go through show, and scenes can
 * call them as "on" and "off".
 */
#include "core/btn_switch.h"

namespace game {

REGISTER_COMPONENT(btn_switch);

void btn_switch::describe(Schema<btn_switch>& schema) {
    schema.field("btn_on", &btn_switch::btn_on);
    schema.field("btn_off", &btn_switch::btn_off);
    schema.operation("on", &btn_switch::on);
    schema.operation("off", &btn_switch::off);
}

void btn_switch::show(bool is_on) {
    btn_on->set_active(is_on);
    btn_off->set_active(!is_on);
}

} // namespace game
