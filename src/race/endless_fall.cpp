/*
 * Moves its object down at a steady speed within one period.
 */
#include "race/endless_fall.h"

namespace game {

REGISTER_COMPONENT(EndlessFall);

void EndlessFall::describe(Schema<EndlessFall>& schema) {
    schema.field("speed", &EndlessFall::speed);
    schema.field("period", &EndlessFall::period);
}

void EndlessFall::update() {
    Vec3 place = object().local_position();
    // The remainder keeps the overshoot: with period 100, -101.5 becomes -1.5.
    place.y = std::fmod(place.y - speed * delta_time(), period);
    object().set_local_position(place);
}

} // namespace game
