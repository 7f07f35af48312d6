#include "engine/render/particles.h"

#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/picture.h"
#include "engine/render/raster_cache.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

/// Ways a spinning particle is drawn turned: at this many, its steps are too small to see at its size.
constexpr int turn_steps = 64;
/// In pixels, the longest diagonal of a particle that is drawn ready turned, so that all its turns take at most
/// 400 pixels square. Larger ones are few, and are turned as they are drawn.
constexpr float largest_turned = 48;
/// Within this factor of that size, a camera moving in or out may take a particle across it before the next foresight,
/// so both of its forms are foreseen.
constexpr float turned_either_way = 1.3f;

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
    // Foreseen while there are none, so that the first to come out are not held up.
    if (!sprite || (particles_.empty() && !painter.only_foresees()) || !view.sees(last_position_.z)) return;
    const Vec2 shape = sprite.size() / sprite.size().x;
    const Vec2 pixels = shape * std::max(size.x, size.y) * view.scale_at(last_position_.z).y;
    // A small drawing that spins is drawn ready turned, in steps too small to see, so that each particle is an
    // upright rectangle: a turned one costs a software driver several times as much.
    const bool may_turn_ahead = spin != Vec2{} && !sprite.picture().drawing.empty();
    const bool is_turned_ahead = may_turn_ahead && pixels.length() <= largest_turned;
    const int turns = is_turned_ahead ? turn_steps : 1;
    const float from_largest = pixels.length() / largest_turned;
    if (painter.only_foresees() && may_turn_ahead && from_largest > 1 / turned_either_way &&
        from_largest < turned_either_way)
        painter.raster(sprite, pixels, false, is_turned_ahead ? 1 : turn_steps);
    const Raster* raster = painter.raster(sprite, pixels, false, turns);
    if (!raster) return;
    const int columns = Picture::turn_columns(turns);
    const Vec2 cells{static_cast<float>(columns), static_cast<float>(Picture::turn_rows(turns))};
    // The drawing's diagonal spans its cell less a pixel on either side.
    const float cell_pixels = raster->texture->size().x / cells.x;
    const float cell_per_diagonal = cell_pixels / (cell_pixels - 2);

    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.lifetime;
        const Vec2 extent = shape * mix(size.x, size.y, progress);
        const Color color = mix(start_color, end_color, progress);
        if (turns == 1) {
            Affine world = Affine::from_angles_and_scale({0, 0, particle.angle}, {1, 1, 1});
            world.origin = particle.position;
            painter.picture(*raster, view.to_screen(world), Rect::around({}, extent), color);
            continue;
        }
        const auto step = static_cast<int>(std::lround(particle.angle / 360 * static_cast<float>(turns)));
        const int turn = (step % turns + turns) % turns;
        const int row = turn / columns;
        const Vec2 cell{static_cast<float>(turn % columns), cells.y - 1 - static_cast<float>(row)};
        Affine world;
        world.origin = particle.position;
        const float side = extent.length() * cell_per_diagonal;
        painter.picture(*raster, view.to_screen(world), Rect::around({}, {side, side}), color,
                        {cell / cells, (cell + Vec2{1, 1}) / cells});
    }
}

} // namespace engine
