#pragma once

#include "core/game.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

/// On any object of a race scene: the colour of what tyres throw up on this map.
class DustColor final : public Component {
public:
    Color color;

    static void describe(Schema<DustColor>& schema);
};

/// Keeps the emitter of its object where a wheel rolls over the ground. Gives it, and `spray`, the map's colour.
class DustTrail final : public Component {
public:
    Ref<RigidBody> wheel;
    Ref<ParticleEmitter> spray;
    float least_speed = 4;

    static void describe(Schema<DustTrail>& schema);

private:
    void start() override;
    void update() override;
};

} // namespace game
