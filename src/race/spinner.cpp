/*
 * Scales each turn by the frame's time, so the rate holds at any frame rate.
 */
#include "race/spinner.h"

namespace game {

REGISTER_COMPONENT(Spinner);

void Spinner::describe(Schema<Spinner>& schema) {
    schema.field("speed", &Spinner::speed);
}

void Spinner::update() {
    object().set_local_angle(object().local_angle() + speed * delta_time());
}

} // namespace game
