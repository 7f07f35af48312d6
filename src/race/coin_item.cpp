/*
 * Lays groups of coins in a shape and pays for each coin collected. random_setup picks a shape,
 * takes that many coins from the pool, places them and gives each a list of the whole group. Each
 * coin then drops to its height above the ground in update, and becomes collectable once the whole
 * group has settled.
 */
#include "race/coin_item.h"

#include "core/effect_earning.h"
#include "core/helper.h"
#include "core/sound_manager.h"
#include "home/shop_gui.h"
#include "home/vip_controller.h"
#include "race/game_manager.h"

namespace game {
namespace {

using TYPE = coin_item::TYPE;

constexpr float row_height = 2.25f;

struct Shape {
    TYPE type;
    int count;
};

Shape random_shape() {
    const int kind = helper::random_not_duplicate(1, 10);
    if (kind <= 5) return {TYPE::LINE_HORIZONTAL, helper::random(3, 6)};
    if (kind == 6) return {TYPE::LINE_VERTICAL, helper::random(3, 4)};
    // Clearing the lowest bit makes the count even, so both rows are equally long: 7 becomes 6.
    if (kind <= 8) return {TYPE::LINE_2, helper::random(6, 8) & ~1};
    // Setting the lowest bit makes the count odd, so the zigzag starts and ends on the lower row:
    // 6 becomes 7.
    return {TYPE::ZIG_ZAG, helper::random(5, 7) | 1};
}

/// Where a group's coin lies, in columns to the right of the first and rows above it.
Vec2 cell_of(TYPE type, int index) {
    const auto number = static_cast<float>(index);
    const float pair = std::floor(number / 2);
    const bool is_odd = index % 2 == 1;
    switch (type) {
    case TYPE::LINE_VERTICAL: return {0, number};
    case TYPE::LINE_HORIZONTAL: return {number, 0};
    case TYPE::LINE_2: return {pair, is_odd ? 1.0f : 0.0f};
    case TYPE::ZIG_ZAG:
        if (index == 0) return {};
        // Five coins lie at columns 0, 1 and 2 below and at 0.5 and 1.5 above, so each upper coin
        // sits between two lower ones.
        return is_odd ? Vec2{pair + 1, 0} : Vec2{pair - 0.5f, 1};
    }
    return {};
}

float vip_factor() {
    return VIP_controller::is_bought() ? 2 : 1;
}

} // namespace

REGISTER_COMPONENT(coin_item);

void coin_item::random_setup(Vec3 start_pos, GameManager& GM) {
    const Shape shape = random_shape();
    const Group group = GM.get_list_unuse_coin(shape.count);
    spawn_items(start_pos, group, shape.type);
    for (const Ref<coin_item>& coin : group) {
        coin->list_items_in_group = group;
        coin->renew();
    }
}

void coin_item::spawn_items(Vec3 start_pos, const Group& list_coins, TYPE type) {
    int index = 0;
    for (const Ref<coin_item>& coin : list_coins) {
        const Vec2 cell = cell_of(type, index++);
        coin->type = type;
        // The row goes into the height above ground, not into the position, because update drops
        // the coin to this height. Row 1 gives 1 + 2.25 = 3.25.
        coin->distance_Y_vs_ground = DISTANCE_Y_VS_GROUND_DEFAULT + row_height * cell.y;
        coin->object().set_position(start_pos + Vec3{DISTANCE_X * cell.x, 0});
    }
}

double coin_item::amount_coins() {
    return amount_usd * money_controller::RATE_usd_SOFT_currency_with_coin_gain() * vip_factor();
}

std::string coin_item::ToString() const {
    return fmt::format("[coin_item: {}]", count_use);
}

void coin_item::update() {
    if (!is_init_spawn) drop_to_ground(distance_Y_vs_ground);
    const auto has_settled = [](Ref<coin_item> coin) { return coin->is_init_spawn; };
    // all_of is true for an empty list, so the first test is what keeps a coin that has already
    // been released from being released again.
    if (list_items_in_group.empty() || !std::ranges::all_of(list_items_in_group, has_settled)) return;
    set_collectable(true);
    // Clears this coin's own copy. The others still need theirs for their own update.
    list_items_in_group.clear();
}

void coin_item::collect() {
    // amount_coins applies the VIP factor itself, so this doubled sum must not be used to work out
    // the coins.
    const float usd = amount_usd * vip_factor();
    const double coins = amount_coins();
    money_controller::set_balance_SOFT(money_controller::balance_SOFT() + coins);
    const shop_GUI& counters = *shop_GUI::Instance;
    effect_earning::spawn_sprite(effect_earning::TYPE::COIN, object(), counters.icon_coin, coins, usd);
    effect_earning::spawn_sprite(effect_earning::TYPE::EXP, object(), counters.icon_exp,
                                 usd * money_controller::RATE_USD_EXPERIENCE, usd);
    money_controller::save_exp(usd);
    SoundManager::Instance->coin_play_sound();
}

} // namespace game
