/*
 * Shows the first `stars` of three children: 2 shows children 0 and 1.
 */
#include "home/stars_3.h"

namespace game {

REGISTER_COMPONENT(stars_3);

void stars_3::set_stars(int stars) {
    constexpr int star_count = 3;
    for (int star = 0; star < star_count; ++star) object().child(star).set_active(star < stars);
}

} // namespace game
