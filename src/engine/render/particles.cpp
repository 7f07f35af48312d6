#include "engine/render/particles.h"

#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

/// The share of the particles that the lowest quality throws.
constexpr float lowest_quality_share = 0.4f;

} // namespace

REGISTER_COMPONENT(ParticleEmitter);

void ParticleEmitter::describe(Schema<ParticleEmitter>& schema) {
    Drawable::describe(schema);
    schema.field("sprite", &ParticleEmitter::sprite);
    schema.field("emitting", &ParticleEmitter::emitting);
    schema.field("rate", &ParticleEmitter::rate);
    schema.field("lifetime", &ParticleEmitter::lifetime);
    schema.field("speed", &ParticleEmitter::speed);
    schema.field("spin", &ParticleEmitter::spin);
    schema.field("direction", &ParticleEmitter::direction);
    schema.field("spread", &ParticleEmitter::spread);
    schema.field("area", &ParticleEmitter::area);
    schema.field("inherit_velocity", &ParticleEmitter::inherit_velocity);
    schema.field("acceleration", &ParticleEmitter::acceleration);
    schema.field("size", &ParticleEmitter::size);
    schema.field("start_color", &ParticleEmitter::start_color);
    schema.field("end_color", &ParticleEmitter::end_color);
}

void ParticleEmitter::start() {
    last_position_ = object().position();
    random_ =
        Random(Clock::get().frame + std::hash<float>()(last_position_.x) + std::hash<std::string>()(object().name));
}

void ParticleEmitter::late_update() {
    const float elapsed = delta_time();
    if (elapsed <= 0) return;
    for (Particle& particle : particles_) age(particle, elapsed);

    const Affine place = object().world_transform();
    const Vec2 own_velocity = (place.origin - last_position_).xy() / elapsed;
    last_position_ = place.origin;
    const float quality = static_cast<float>(Screen::get().quality) / Screen::highest_quality;
    const float per_second = rate * mix(lowest_quality_share, 1.0f, quality);
    owed_ = emitting ? owed_ + per_second * elapsed : 0;
    // Each is as old as it would be had it left on time, so a fast emitter leaves a stream and not clumps.
    while (owed_ >= 1) emit(place, own_velocity, --owed_ / per_second);

    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEmitter::emit(const Affine& place, Vec2 own_velocity, float head_start) {
    const auto within = [this](Vec2 range) { return random_.real(range.x, range.y); };
    const Vec3 aim = place.direction(direction);
    const Vec2 heading = (aim.xy() / std::max(aim.length(), 1e-6f)).rotated(within({-spread, spread}));
    const Vec2 offset = area * Vec2{within({-0.5f, 0.5f}), within({-0.5f, 0.5f})};

    Particle& particle = particles_.emplace_back();
    particle.position = place.origin + (offset - own_velocity * head_start);
    particle.velocity = heading * within(speed) + own_velocity * inherit_velocity;
    particle.angle = within({0, 360});
    particle.spin = within(spin);
    particle.lifetime = within(lifetime);
    age(particle, head_start);
}

void ParticleEmitter::age(Particle& particle, float seconds) const {
    particle.age += seconds;
    particle.velocity += acceleration * seconds;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
}

void ParticleEmitter::draw(Painter& painter, const Projection& view) {
    if (!sprite || particles_.empty() || !view.sees(last_position_.z)) return;
    const Vec2 shape = sprite.size() / sprite.size().x;
    const Raster* raster = painter.raster(sprite, shape * std::max(size.x, size.y) * view.scale_at(last_position_.z).y);
    if (!raster) return;

    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.lifetime;
        Affine world = Affine::from_angles_and_scale({0, 0, particle.angle}, {1, 1, 1});
        world.origin = particle.position;
        painter.picture(*raster, view.to_screen(world), Rect::around({}, shape * mix(size.x, size.y, progress)),
                        mix(start_color, end_color, progress));
    }
}

} // namespace engine
