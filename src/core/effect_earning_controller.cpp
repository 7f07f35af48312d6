/*
 * Keeps reward sprites and amount texts as children of one container and reuses them. A child is
 * free exactly when its object is inactive, so there is no list of free ones to maintain: the
 * taker activates what it gets, and the sprite deactivates itself on arrival. When too few are
 * free, new ones are cloned from prefabs and stay in the container.
 */
#include "core/effect_earning_controller.h"

#include "core/effect_coins_text.h"
#include "core/helper.h"
#include "core/resources_controller_v1.h"

namespace game {
namespace {

using TYPE = effect_earning::TYPE;

std::string_view sprite_template(TYPE type) {
    switch (type) {
    case TYPE::COIN: return "effect/coins/coin_effect";
    case TYPE::GOLD: return "effect/gold/gold_effect";
    case TYPE::EXP: return "effect/exp/exp_effect";
    case TYPE::FUEL: return "effect/fuel/fuel_effect";
    case TYPE::NONE: break;
    }
    // Reached only for NONE, or a value outside the enum; effect_earning::spawn() turns NONE away
    // earlier, by its count of 0.
    throw Error("a reward of no type has no sprite");
}

template <class Pooled>
Ref<Pooled> make(std::string_view path, Object& container) {
    return resources_controller_v1::load_prefab_CLONE(path, container, true)->get<Pooled>();
}

// Counts one more use and shows it in the object's name, such as COIN(3) for a coin sprite on its
// third flight.
template <class Pooled>
Ref<Pooled> count_use(Ref<Pooled> pooled) {
    ++pooled->count_use;
    pooled->object().name = pooled->to_string();
    return pooled;
}

} // namespace

REGISTER_COMPONENT(effect_earning_controller);

void effect_earning_controller::describe(Schema<effect_earning_controller>& schema) {
    schema.field("effect_earning_container", &effect_earning_controller::effect_earning_container);
}

void effect_earning_controller::init_or_refresh() {
    // Looked up on every call, so that after a change of canvas Instance refers to the pool on the
    // new one. The container may still be missing at this point; container() makes it when
    // something is taken.
    Instance = helper::GUI()->get_or_add<effect_earning_controller>();
    if (Instance->effect_earning_container) Instance->effect_earning_container->move_to_front();
}

Object& effect_earning_controller::container() {
    if (!effect_earning_container)
        effect_earning_container =
            resources_controller_v1::load_prefab_CLONE("effect/effect_earning_container", object(), true);
    return *effect_earning_container;
}

// Reuses free sprites of the type first and clones the rest: for 15 with 10 free, 5 are made. The
// sprites aren't marked as taken here, so they must be launched before the next call.
std::vector<Ref<effect_earning>> effect_earning_controller::take_sprites(TYPE type, int count) {
    Object& pool = container();
    std::vector<Ref<effect_earning>> taken;
    for (const auto& child : pool.child_list()) {
        if (std::ssize(taken) == count) break;
        // The container holds texts too, for which the lookup of an effect_earning yields nothing.
        const Ref<effect_earning> sprite = child->is_active() ? nullptr : child->get<effect_earning>();
        if (sprite && sprite->type == type) taken.push_back(count_use(sprite));
    }
    while (std::ssize(taken) < count) {
        const auto sprite = make<effect_earning>(sprite_template(type), pool);
        // Set before count_use(), whose name for the object includes the type.
        sprite->type = type;
        taken.push_back(count_use(sprite));
    }
    pool.name = fmt::format("effect_container({})", pool.child_count());
    return taken;
}

// Like take_sprites(), but for a single text, found among the same children.
Ref<effect_coins_text> effect_earning_controller::take_text() {
    for (const auto& child : container().child_list())
        if (const auto text = child->get<effect_coins_text>(); text && !child->is_active()) return count_use(text);
    return count_use(make<effect_coins_text>("effect/coins/effect_coins_text", container()));
}

} // namespace game
