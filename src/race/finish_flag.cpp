#include "race/finish_flag.h"

#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "race/game_manager.h"

namespace game {
namespace {

/// Between the rear of a car at the finish point and the foot of the pole, for the give of its springs.
constexpr float room_behind_car = 0.25f;

/// Where the road is beneath `x`, or nothing where there is none.
std::optional<float> road_height(float x) {
    const RayHit hit = cast_ray({x, GameManager::HIGH_OF_SPAWN}, {0, -1}, 2 * GameManager::HIGH_OF_SPAWN);
    if (!hit.collider) return std::nullopt;
    return hit.point.y;
}

} // namespace

REGISTER_COMPONENT(FinishFlag);

void FinishFlag::describe(Schema<FinishFlag>& schema) {
    schema.field("pole", &FinishFlag::pole);
}

void FinishFlag::stand_clear_of(float car_reach) {
    const Vec3 foot = pole->position();
    const Rect drawn = pole->get<SpriteRenderer>()->bounds();
    const float x = object().position().x - car_reach - room_behind_car - (drawn.max.x - foot.x);
    // The foot is flat, so on a slope it stands on the lower end of the road beneath it, rather than float.
    float y = std::numeric_limits<float>::infinity();
    for (const float end : {x + drawn.min.x - foot.x, x, x + drawn.max.x - foot.x})
        if (const std::optional<float> height = road_height(end)) y = std::min(y, *height);
    pole->set_position({x, std::isfinite(y) ? y : foot.y, foot.z});
}

float drawn_reach(const Object& vehicle, Vec2 centre) {
    float reach = 0;
    for (const Ref<SpriteRenderer>& part : vehicle.get_all_below<SpriteRenderer>()) {
        const Rect drawn = part->bounds();
        for (const Vec2 corner : {drawn.min, drawn.max, Vec2{drawn.min.x, drawn.max.y}, Vec2{drawn.max.x, drawn.min.y}})
            reach = std::max(reach, (corner - centre).length());
    }
    return reach;
}

} // namespace game
