#pragma once

#include "engine/base/service.h"
#include "engine/scene/object.h"

namespace engine {

enum class Ease { linear, out_cubic, out_back, out_expo };

/// How far a movement has got after `fraction` of its time.
float eased(Ease ease, float fraction);

struct TweenOptions {
    float seconds = 1;
    Ease ease = Ease::linear;
    bool ignore_time_scale = false;
};

/// Each moves one property from its present value, in place of any tween of that property on the object. A tween goes
/// on while its object is inactive, and ends with it.
void tween_position(Object& object, Vec3 to, TweenOptions options);
void tween_local_position(Object& object, Vec3 to, TweenOptions options);
void tween_scale(Object& object, Vec3 to, TweenOptions options);
void stop_tweens(Object& object);

class Tweens : public Service<Tweens> {
public:
    using Setter = void (Object::*)(Vec3);

    void add(Object& object, Setter setter, Vec3 from, Vec3 to, TweenOptions options);
    void remove(Object& object);
    void update();

private:
    struct Tween {
        Ref<Object> object;
        Setter setter;
        Vec3 from;
        Vec3 to;
        TweenOptions options;
        float elapsed = 0;
    };

    std::vector<Tween> tweens_;
};

} // namespace engine
