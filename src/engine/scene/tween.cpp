/*
 * Moves object properties towards their targets a little at each update. The tween functions read
 * the present value and hand it to the shared Tweens with the setter to call, and update passes
 * that setter an eased mix of the two ends. Object and setter together identify a tween, so
 * position and scale can run side by side on one object.
 */
#include "engine/scene/tween.h"

#include "engine/scene/clock.h"

namespace engine {

float eased(Ease ease, float fraction) {
    // Lands exactly on the target, where out_expo by itself would stop at 1 - 1/1024.
    if (fraction >= 1) return 1;
    constexpr float overshoot = 1.70158f;
    const float left = fraction - 1;
    switch (ease) {
    case Ease::out_cubic: return 1 + left * left * left;
    // Passes the target and comes back: at fraction 0.5, left is -0.5 and the result about 1.088.
    case Ease::out_back: return 1 + left * left * ((overshoot + 1) * left + overshoot);
    case Ease::out_expo: return 1 - std::exp2(-10 * fraction);
    case Ease::linear: break;
    }
    return fraction;
}

void tween_position(Object& object, Vec3 to, TweenOptions options) {
    Tweens::get().add(object, &Object::set_position, object.position(), to, options);
}

void tween_local_position(Object& object, Vec3 to, TweenOptions options) {
    Tweens::get().add(object, &Object::set_local_position, object.local_position(), to, options);
}

void tween_scale(Object& object, Vec3 to, TweenOptions options) {
    Tweens::get().add(object, &Object::set_local_scale, object.local_scale(), to, options);
}

void stop_tweens(Object& object) {
    Tweens::get().remove(object);
}

void Tweens::add(Object& object, Setter setter, Vec3 from, Vec3 to, TweenOptions options) {
    std::erase_if(tweens_, [&](const Tween& tween) { return tween.object == object && tween.setter == setter; });
    tweens_.push_back({object, setter, from, to, options});
}

void Tweens::remove(Object& object) {
    std::erase_if(tweens_, [&](const Tween& tween) { return tween.object == object; });
}

void Tweens::update() {
    for (Tween& tween : tweens_) {
        if (!tween.object) continue;
        tween.elapsed += tween.options.ignore_time_scale ? real_delta_time() : delta_time();
        // A tween of no length is over at once, so the division below never meets zero seconds.
        const bool is_over = tween.elapsed >= tween.options.seconds;
        const Vec3 value = is_over ? tween.to
                                   : tween.from + (tween.to - tween.from) *
                                                      eased(tween.options.ease, tween.elapsed / tween.options.seconds);
        ((*tween.object).*tween.setter)(value);
        // Only emptied here, since erasing would upset the loop.
        if (is_over) tween.object = {};
    }
    std::erase_if(tweens_, [](const Tween& tween) { return !tween.object; });
}

} // namespace engine
