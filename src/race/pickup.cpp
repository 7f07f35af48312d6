/*
 * A pickup goes through a cycle: renew shows it with its collider off, drop_to_ground settles it,
 * and a touch by the "CoinTrigger" collider hides it and calls collect. Hiding also disables the
 * component, which marks it as free for reuse.
 */
#include "race/pickup.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"

namespace game {
namespace {

constexpr float longest_drop = 1000;

} // namespace

void Pickup::renew() {
    is_init_spawn = false;
    // The collider stays off until the pickup has settled, so it cannot be collected where it was
    // merely put. set_active(true) does not switch it on either.
    set_collectable(false);
    set_active(true);
}

void Pickup::set_active(bool status) {
    for (const Ref<SpriteRenderer>& picture : object().get_all_below<SpriteRenderer>()) picture->set_enabled(status);
    set_enabled(status);
    if (!status) set_collectable(false);
}

void Pickup::drop_to_ground(float height) {
    Vec3 place = object().position();
    // The ray starts at the pickup's own position, so it must be put above the road first. With
    // ground at y 3 and a height of 1, it ends at 4.
    place.y = cast_ray(place.xy(), {0, -1}, longest_drop).point.y + height;
    object().set_position(place);
    is_init_spawn = true;
}

void Pickup::set_collectable(bool is_collectable) {
    get<Collider>()->set_enabled(is_collectable);
}

void Pickup::on_trigger_enter(Collider& other) {
    // A pickup that is already disabled is ignored, so a second touch does not pay twice.
    if (!is_enabled() || other.object().tag != "CoinTrigger") return;
    set_active(false);
    collect();
}

} // namespace game
