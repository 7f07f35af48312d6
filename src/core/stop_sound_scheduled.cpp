/*
 * Adds a timer component to an object, which stops a given audio source once its time is up and
 * then destroys itself.
 */
#include "core/stop_sound_scheduled.h"

#include "engine/audio/audio_source.h"

namespace game {

REGISTER_COMPONENT(stop_sound_scheduled);

void stop_sound_scheduled::describe(Schema<stop_sound_scheduled>& schema) {
    schema.field("aus", &stop_sound_scheduled::aus);
    schema.field("time_play", &stop_sound_scheduled::time_play);
}

void stop_sound_scheduled::init(Ref<Object> owner, Ref<AudioSource> aus, float time_play) {
    auto& stopper = owner->add<stop_sound_scheduled>();
    stopper.aus = aus;
    stopper.time_play = time_play;
}

void stop_sound_scheduled::update() {
    if (now() - time <= time_play) return;
    // The source may be gone by now; the timer is removed either way.
    if (aus) aus->stop();
    destroy(this);
}

} // namespace game
