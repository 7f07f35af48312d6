/*
 * On start, shrinks its object, tweens it back to full size with a slight overshoot and plays the
 * swipe sound if wanted.
 */
#include "core/effect_popup_show.h"

#include "core/sound_manager.h"
#include "engine/scene/tween.h"

namespace game {
namespace {

constexpr float first_scale = 0.6f;

} // namespace

REGISTER_COMPONENT(effect_popup_show);

void effect_popup_show::describe(Schema<effect_popup_show>& schema) {
    schema.field("time_duration", &effect_popup_show::time_duration);
    schema.field("is_sound_popup", &effect_popup_show::is_sound_popup);
}

void effect_popup_show::start() {
    object().set_local_scale(first_scale);
    tween_scale(object(), {1, 1, 1}, {time_duration, Ease::out_back, true});
    if (is_sound_popup && SoundManager::Instance) SoundManager::Instance->swipe_sound();
    // The tween was started on the object, so this component isn't needed to finish it.
    destroy(this);
}

} // namespace game
