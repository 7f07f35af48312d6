/*
 * Turns its object by a fixed angle at each beat, with a longer pause after six.
 */
#include "race/coin_rotator.h"

namespace game {
namespace {

constexpr int steps_per_turn = 6;
constexpr float rest_seconds = 1;

} // namespace

REGISTER_COMPONENT(coin_rotator);

void coin_rotator::describe(Schema<coin_rotator>& schema) {
    schema.field("angle_rotate", &coin_rotator::angle_rotate);
    schema.field("time_beat", &coin_rotator::time_beat);
}

void coin_rotator::start() {
    time = now();
}

void coin_rotator::update() {
    if (now() - time <= time_beat) return;
    time = now();
    object().set_local_angles(object().local_angles() + Vec3{0, angle_rotate, 0});
    // Moves the last beat into the future, so the next step comes after 1.3 seconds instead of
    // 0.3.
    if (++count % steps_per_turn == 0) time += rest_seconds;
}

} // namespace game
