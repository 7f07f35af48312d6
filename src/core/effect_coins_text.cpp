#include "core/effect_coins_text.h"

#include "core/effect_fade_v1.h"
#include "core/helper.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_tree.h"

namespace game {
namespace {

constexpr float fade_seconds = 0.5f;
/// Between two amounts, as a share of their height.
constexpr float gap_between = 0.1f;

} // namespace

REGISTER_COMPONENT(effect_coins_text);

void effect_coins_text::describe(Schema<effect_coins_text>& schema) {
    schema.field("second_wait_fade_out", &effect_coins_text::second_wait_fade_out);
    schema.field("speed", &effect_coins_text::speed);
}

void effect_coins_text::renew() {
    object().set_active(true);
    object().move_to_front();
    keep_clear_of_others();
    run(fade());
}

// Coins picked up one above the other, or one after another in the same place, would pile their amounts up. The
// amounts rise at one speed and follow the world together, so one that starts clear stays clear.
void effect_coins_text::keep_clear_of_others() {
    Rect own;
    std::vector<Rect> others;
    for (const UiItem& item : list_ui()) {
        const Ref<effect_coins_text> amount = item.object->get<effect_coins_text>();
        if (!amount) continue;
        const Rect shown = drawn_rect(item);
        if (amount.get() == this) {
            own = shown;
        } else {
            others.push_back(shown);
        }
    }
    if (own.is_empty()) return;

    float lift = 0;
    for (bool is_lifted = true; is_lifted;) {
        is_lifted = false;
        for (const Rect& other : others) {
            const Rect lifted{own.min + Vec2{0, lift}, own.max + Vec2{0, lift}};
            if (!lifted.overlaps(other)) continue;
            lift = other.max.y - own.min.y + gap_between * own.size().y;
            is_lifted = true;
        }
    }
    object().set_position(object().position() + Vec3{0, lift});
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
