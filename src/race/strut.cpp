/*
 * After the frame's updates, aims the object at the wheel and scales its height to the distance
 * between them.
 */
#include "race/strut.h"

namespace game {

REGISTER_COMPONENT(Strut);

void Strut::describe(Schema<Strut>& schema) {
    schema.field("wheel", &Strut::wheel);
}

void Strut::late_update() {
    // A wreck has lost its wheels.
    if (!wheel->is_active_in_scene()) return;
    const Vec2 reach = (wheel->position() - object().position()).xy();
    // A wheel straight below gives atan2(0, 1), no turn; one straight to the right gives 90
    // degrees.
    object().set_angle(to_degrees(std::atan2(reach.x, -reach.y)));
    object().set_local_scale({object().local_scale().x, reach.length(), 1});
}

} // namespace game
