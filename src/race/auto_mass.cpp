/*
 * Scales a body's mass in place at start: at the default rate, 3 becomes 6.
 */
#include "race/auto_mass.h"

#include "engine/physics/rigid_body.h"

namespace game {

REGISTER_COMPONENT(multi_auto_mass);
REGISTER_COMPONENT(double_auto_mass);

void multi_auto_mass::start() {
    // The flag is a schema field, so it can travel with the mass that was already scaled.
    if (std::exchange(is_applied, true)) return;
    RigidBody& body = *get<RigidBody>();
    body.set_mass(rate * body.mass());
}

} // namespace game
