#pragma once

#include "engine/base/random.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace engine {

/// Throws small sprites, which live in the world once they are out. A `Vec2` marked as a range is [least, most].
class ParticleEmitter final : public Drawable {
public:
    Sprite sprite;
    bool emitting = true;
    /// Particles a second.
    float rate = 20;
    /// Ranges.
    Vec2 lifetime{1, 1};
    Vec2 speed{1, 1};
    Vec2 spin;
    /// In the object's own space, so turning the object about any axis aims it.
    Vec3 direction{0, 0, 1};
    /// Degrees to either side of `direction`.
    float spread = 15;
    /// The size of the box in which they are born.
    Vec2 area;
    /// The share of the emitter's own velocity that they start with.
    float inherit_velocity = 0;
    Vec2 acceleration;
    /// Width at birth and at death.
    Vec2 size{1, 1};
    Color start_color;
    Color end_color{1, 1, 1, 0};

    static void describe(Schema<ParticleEmitter>& schema);

    std::size_t count() const { return particles_.size(); }
    void draw(Painter& painter, const Projection& view) override;

private:
    struct Particle {
        Vec3 position;
        Vec2 velocity;
        float angle = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 0;
    };

    void start() override;
    void late_update() override;
    void emit(const Affine& place, Vec2 own_velocity, float head_start);
    void age(Particle& particle, float seconds) const;

    std::vector<Particle> particles_;
    Random random_;
    Vec3 last_position_;
    float owed_ = 0;
};

} // namespace engine
