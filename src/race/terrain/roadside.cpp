/*
 * Walks the ground from end to end in random steps and plants at most one prop at each stop. A
 * stop is passed over when it lies in a stretch kept clear or when no prop suits its slope;
 * otherwise a weighted draw picks the prop. The random numbers are seeded from the plan, so a
 * course looks the same each time it is built.
 */
#include "race/terrain/roadside.h"

#include "engine/base/random.h"
#include "engine/render/sprite_renderer.h"
#include "race/terrain/course_plan.h"

namespace game {
namespace {

constexpr Vec2 scale_range{0.9f, 1.15f};
/// The steepest ground, in metres for each metre, that a prop stands on.
constexpr float steepest = 0.6f;
constexpr float steepest_for_wide = 0.3f;
/// Metres left open around the things that the player must see.
constexpr float clearance = 5.5f;
constexpr float start_clearance = 13;
constexpr float canister_spacing = 400;

// The start is kept clear further ahead than behind: from -5.5 to 13.
bool is_kept_clear(const CoursePlan& plan, float x) {
    const auto is_near = [x](float other) { return std::abs(x - other) < clearance; };
    const auto is_under = [&](const CoursePlan::Span& span) {
        return x > span.from.x - clearance && x < span.to.x + clearance;
    };
    return (x > -clearance && x < start_clearance) || is_near(plan.first_x()) || is_near(plan.last_x()) ||
           is_near(std::round(x / canister_spacing) * canister_spacing) || std::ranges::any_of(plan.flags(), is_near) ||
           std::ranges::any_of(plan.bridges(), is_under);
}

float steepness(const CoursePlan& plan, float x) {
    const float here = plan.height_at(x);
    // Takes the larger height change over one metre to either side, so the foot or brow of a slope
    // counts as steep too.
    return std::max(std::abs(plan.height_at(x - 1) - here), std::abs(plan.height_at(x + 1) - here));
}

} // namespace

REGISTER_COMPONENT(Roadside);

void Roadside::Prop::describe(Schema<Prop>& schema) {
    schema.field("sprite", &Prop::sprite);
    schema.field("weight", &Prop::weight);
    schema.field("wide", &Prop::wide);
}

void Roadside::describe(Schema<Roadside>& schema) {
    schema.field("props", &Roadside::props);
    schema.field("spacing", &Roadside::spacing);
    schema.field("order", &Roadside::order);
}

void Roadside::plant(const CoursePlan& plan) {
    // A step of zero would keep the walk below from ever ending. Written as a negation, the test
    // also turns away NaN.
    if (!(spacing.x > 0 && spacing.y >= spacing.x))
        throw Error(fmt::format("a roadside's spacing must be above 0 and rising, not [{}, {}]", spacing.x, spacing.y));
    Random random(plan.ground().size());
    // Kept across stops that stay empty, so the same entry is never planted twice running, even
    // with a gap between.
    const Prop* last = nullptr;
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): a place along the road, a random spacing apart.
    for (float x = plan.ground().front().x; x < plan.ground().back().x; x += random.real(spacing.x, spacing.y)) {
        if (is_kept_clear(plan, x)) continue;
        // Holds each prop once per unit of weight: with weights 3 and 1 the first is drawn three
        // times in four. A weight of zero or less keeps a prop out.
        std::vector<const Prop*> lots;
        for (const Prop& prop : props)
            if (&prop != last && steepness(plan, x) < (prop.wide ? steepest_for_wide : steepest))
                lots.insert(lots.end(), static_cast<std::size_t>(std::max(prop.weight, 0)), &prop);
        // Nothing fits here, so the place stays bare and the last prop is remembered.
        if (lots.empty()) continue;
        last = lots[static_cast<std::size_t>(random.integer(0, static_cast<int>(lots.size()) - 1))];

        Object& planted = create_object("prop", object());
        planted.set_position(plan.point_at(x));
        planted.set_local_scale(random.real(scale_range.x, scale_range.y));
        SpriteRenderer& picture = planted.add<SpriteRenderer>();
        picture.sprite = last->sprite;
        picture.order = order;
    }
}

} // namespace game
