/*
 * Small probes that each act once, at start, on the object that carries them, either logging a
 * value or changing it.
 */
#include "core/development_scripts.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "home/shop_gui.h"

namespace game {
namespace {

constexpr float probe_length = 1000;
constexpr float heavy_mass = 30;

} // namespace

REGISTER_COMPONENT(test);
REGISTER_COMPONENT(test_1);
REGISTER_COMPONENT(test_2);
REGISTER_COMPONENT(test_3);

void test::start() {
    const Vec2 position = object().position().xy();
    // Casts a ray straight down; from a height of 12 with a hit at 4 it logs 8.
    log::debug(fmt::format("{}: {}", object().name, position.y - cast_ray(position, {0, -1}, probe_length).point.y));
}

void test_1::start() {
    log::debug(get<shop_GUI>() ? object().name + " (shop_GUI)" : "none");
}

void test_2::start() {
    destroy(get<shop_GUI>());
}

void test_3::start() {
    // Needs a first child with a RigidBody.
    object().child(0).get<RigidBody>()->set_mass(heavy_mass);
}

} // namespace game
