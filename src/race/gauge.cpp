/*
 * Turns the needle in proportion to the value given: 0.5 sets it to -90 degrees.
 */
#include "race/gauge.h"

namespace game {
namespace {

constexpr float sweep_degrees = -180;

} // namespace

REGISTER_COMPONENT(gauge);

void gauge::set_needle(float percent_0_1) {
    object().find("needle")->set_local_angle(sweep_degrees * percent_0_1);
}

} // namespace game
