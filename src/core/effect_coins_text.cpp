#include "core/effect_coins_text.h"

#include "core/effect_fade_v1.h"
#include "core/helper.h"
#include "engine/render/camera.h"

namespace game {
namespace {

constexpr float fade_seconds = 0.5f;

} // namespace

REGISTER_COMPONENT(effect_coins_text);

void effect_coins_text::describe(Schema<effect_coins_text>& schema) {
    schema.field("second_wait_fade_out", &effect_coins_text::second_wait_fade_out);
    schema.field("speed", &effect_coins_text::speed);
}

void effect_coins_text::renew() {
    object().set_active(true);
    object().move_to_front();
    run(fade());
}

Routine effect_coins_text::fade() {
    Ref<effect_fade_v1> fader = get<effect_fade_v1>();
    if (!fader) fader = effect_fade_v1::init(object());
    fader->renew();
    co_await seconds(second_wait_fade_out);
    fader->time_duration_custom = fade_seconds;
    fader->hide_fade_out();
}

void effect_coins_text::update() {
    object().set_local_position(object().local_position() + Vec3{0, speed});
    const Ref<Camera> camera = Camera::main();
    if (!anchor_sprite || !camera) return;
    const float anchor_x = camera->world_to_screen(anchor_sprite->position()).x;
    object().set_position(helper::set_vector3_x(object().position(), anchor_x));
}

} // namespace game
