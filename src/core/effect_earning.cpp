/*
 * Turns one earned reward into a burst of pooled sprites that fly to a counter. The spawn
 * functions settle on a start point in screen space, pick a sprite count from the usd worth, take
 * that many sprites from effect_earning_controller and launch each with an equal share. A launched
 * sprite then runs on two tracks: the routine fly() times the wave delay, the burst and the
 * homing, while update() checks each frame whether it has arrived. arrive() hands over the share
 * and deactivates the sprite, which makes it free for the pool again.
 */
#include "core/effect_earning.h"

#include "core/effect_coins_text.h"
#include "core/effect_earning_controller.h"
#include "core/effect_zoom_v1.h"
#include "core/helper.h"
#include "core/money_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/shop_gui.h"
#include "race/game_manager.h"

namespace game {
namespace {

using TYPE = effect_earning::TYPE;
using money = money_controller;

constexpr int sprites_in_a_wave = 10;
constexpr float seconds_between_waves = 0.1f;
constexpr int fuel_sprites = 3;
/// Rewards worth less than this in usd fly as a single sprite, unless they have a count of their own.
constexpr float smallest_burst = 0.09f;

constexpr float sprite_mass = 0.001f;
constexpr float sprite_gravity_scale = -0.5f;
constexpr float burst_force_per_screen_pixel = 12.0f / 900;
constexpr float seconds_per_half_screen = 0.5f;

struct CountRule {
    float usd;
    int count;
};
using CountRules = std::initializer_list<CountRule>;

// Compares floats for equality, so a rule matches only when the caller passes on the very same
// constant. The callers narrow their double to float first, which gives back the exact float that
// had been widened.
std::optional<int> count_for_exactly(float usd, CountRules rules) {
    for (const CountRule& rule : rules)
        if (usd == rule.usd) return rule.count;
    return {};
}

// Rules must be in ascending order, since the first limit that is not exceeded wins. With the gold
// rules, 3 usd passes the limits 0.1 and 2, stops at 5 and gives 15; above the last limit `beyond`
// applies.
int count_for_at_most(float usd, CountRules rules, int beyond) {
    for (const CountRule& rule : rules)
        if (usd <= rule.usd) return rule.count;
    return beyond;
}

int sprite_count(TYPE type, float usd) {
    switch (type) {
    case TYPE::COIN: return effect_earning::amount_coins_for_effect(usd);
    case TYPE::GOLD: return effect_earning::amount_gold_for_effect(usd);
    case TYPE::EXP: return effect_earning::amount_exp_for_effect(usd);
    case TYPE::FUEL: return fuel_sprites;
    // The resulting 0 makes spawn() return before it divides by the count or asks the pool for a
    // sprite of no type.
    case TYPE::NONE: break;
    }
    return 0;
}

/// The delay of the sprite at that position. The first wave has one sprite more than the others.
float wave_delay_of(int position) {
    // Positions 0 to 10 give wave 0, 11 to 20 give wave 1 and so on, so position 29 waits 0.2
    // seconds.
    const int wave = std::max(position - 1, 0) / sprites_in_a_wave;
    return seconds_between_waves * static_cast<float>(wave);
}

float random_tenths(int min, int max) {
    return static_cast<float>(helper::random(min, max)) / 10;
}

// The text may come from the pool with an earlier reward's values, so the string, the position and
// the anchor are all written before renew().
void show_amount(double amount, Vec3 position, Ref<Object> anchor) {
    effect_coins_text& text = *effect_earning_controller::Instance->take_text();
    text.get<Text>()->text = "+" + helper::format_short_money(amount, 0);
    text.object().set_position(position);
    text.anchor_sprite = anchor;
    text.renew();
}

void pulse(Object& icon) {
    // Sprites of one reward arrive close together. While one zoom is running, further arrivals
    // leave it alone, so that zooms don't pile up on the icon; once it has removed itself the next
    // arrival may start another.
    if (icon.get<effect_zoom_v1>()) return;
    auto& zoom = icon.add<effect_zoom_v1>();
    zoom.scale_begin = 1;
    zoom.scale_end = 1.2f;
    zoom.time_duration = 0.1f;
}

// Fuel goes to the race, all else to the shop's counters in the order gold, coins, experience. If
// the receiver doesn't exist, the share is dropped here.
void deliver(TYPE type, double value) {
    if (type == TYPE::FUEL) {
        if (GameManager::Instance) GameManager::Instance->AddFuel(static_cast<float>(value));
    } else if (shop_GUI::Instance) {
        shop_GUI::Instance->set_money_text(type == TYPE::GOLD ? value : 0, type == TYPE::COIN ? value : 0,
                                           type == TYPE::EXP ? value : 0);
    }
}

} // namespace

REGISTER_COMPONENT(effect_earning);

void effect_earning::describe(Schema<effect_earning>& schema) {
    schema.field("time_wait", &effect_earning::time_wait);
}

float effect_earning::spawn_GUI(TYPE type, Ref<Object> start_point_GUI, Ref<Object> finish_point, double amount_value,
                                float amount_usd) {
    return spawn(type, start_point_GUI->position(), finish_point, amount_value, amount_usd, {});
}

float effect_earning::spawn_sprite(TYPE type, Ref<Object> start_point_sprite, Ref<Object> finish_point,
                                   double amount_value, float amount_usd) {
    // The sprites fly in screen space, so the object's world position is projected once, at the
    // start. The object itself goes along as the anchor of the amount's text.
    const Vec2 on_screen = Camera::main()->world_to_screen(start_point_sprite->position()).xy();
    return spawn(type, on_screen, finish_point, amount_value, amount_usd, start_point_sprite);
}

float effect_earning::spawn(TYPE type, Vec3 start_point, Ref<Object> finish_point, double amount_value,
                            float amount_usd, Ref<Object> anchor) {
    const int count = sprite_count(type, amount_usd);
    if (count == 0) return 0;

    // Must precede any use of Instance, which it points at the pool of the present canvas.
    effect_earning_controller::init_or_refresh();
    // Each sprite carries an equal share: 100 coins in 10 sprites make 10 apiece. The launch also
    // activates the sprites, and until then another take could hand out the same ones.
    for (int position = 0; const auto& sprite : effect_earning_controller::Instance->take_sprites(type, count))
        sprite->launch(start_point, finish_point, amount_value / count, wave_delay_of(position++));
    if (type == TYPE::COIN || type == TYPE::GOLD) show_amount(amount_value, start_point, anchor);
    return wave_delay_of(count);
}

int effect_earning::amount_coins_for_effect(double usd) {
    const auto value = static_cast<float>(usd);
    // A count of its own takes precedence over the count by size.
    const std::optional<int> own = count_for_exactly(value, {{money::ex_pack_1.usd(), 10},
                                                             {money::ex_pack_2.usd(), 15},
                                                             {money::ex_pack_3.usd(), 25},
                                                             {money::FAILED_BONUS_USD, 3},
                                                             {money::WIN_BONUS_USD, 10},
                                                             {money::AMOUNT_BONUS_FLY, 2},
                                                             {money::AMOUNT_BONUS_FLY_LONG, 3}});
    const int by_size = value < smallest_burst ? 1 : count_for_at_most(value, {{0.1f, 5}, {1, 7}}, 30);
    // The level multiplies either count, in whole steps: 1 below level 8, 2 from 8, 3 from 12 and
    // 4 from 16 on. A reward of 0.5 usd with no count of its own gives 7 sprites, and 14 at level
    // 9.
    return own.value_or(by_size) * std::clamp(money::level_CURRENT().level / 4, 1, 4);
}

// Has neither counts for particular amounts nor the single sprite for tiny ones, so even 0 usd
// gives 4.
int effect_earning::amount_gold_for_effect(double usd) {
    return count_for_at_most(static_cast<float>(usd), {{0.1f, 4}, {2, 10}, {5, 15}, {10, 20}, {20, 25}, {50, 30}}, 35);
}

// Works like the coin count, but the player's level plays no part.
int effect_earning::amount_exp_for_effect(double usd) {
    const auto value = static_cast<float>(usd);
    const std::optional<int> own = count_for_exactly(value, {{money::ex_pack_1.usd(), 2},
                                                             {money::ex_pack_2.usd(), 3},
                                                             {money::ex_pack_3.usd(), 4},
                                                             {money::AMOUNT_BONUS_FLY, 1},
                                                             {money::AMOUNT_BONUS_FLY_LONG, 2}});
    if (own) return *own;
    if (value < smallest_burst) return 1;
    return count_for_at_most(value, {{0.1f, 5}, {2, 10}, {5, 15}, {10, 17}, {20, 20}, {50, 25}}, 30);
}

std::string effect_earning::to_string() const {
    // Indexed by the value of TYPE, so the names must keep the order of the enum.
    constexpr std::string_view names[] = {"NONE", "COIN", "GOLD", "EXP", "FUEL"};
    return fmt::format("{}({})", names[static_cast<int>(type)], count_use);
}

void effect_earning::launch(Vec3 start_point, Ref<Object> target, double value, float wave_delay) {
    finish_point = target;
    value_bring = value;
    // A pooled sprite still holds the time left from its last flight. Unless cleared before
    // activation, update() would count that down below zero and deliver the share early.
    homing_left_.reset();
    object().set_position(start_point);
    // Marks the sprite as taken in the pool and starts its updates, which measure the distance to
    // the target; the position and the target are therefore set first.
    object().set_active(true);
    run(fly(wave_delay));
}

Routine effect_earning::fly(float wave_delay) {
    // Only the picture is hidden during the wave delay. The object has to stay active, or the pool
    // would see it as free.
    get<Image>()->set_enabled(false);
    co_await seconds(wave_delay);
    get<Image>()->set_enabled(true);
    burst();
    co_await seconds(time_wait);
    // The target may have been destroyed during the waits. home_in() dereferences it, whereas
    // update() delivers the share when it is gone.
    if (finish_point) home_in();
}

void effect_earning::burst() {
    RigidBody& body = object().add<RigidBody>();
    body.set_mass(sprite_mass);
    // The negative scale reverses gravity, so the sprites are pulled the other way while they
    // burst.
    body.set_gravity_scale(sprite_gravity_scale);
    body.set_angular_drag(0);

    constexpr int first_corner = 5;
    constexpr Vec2 corners[] = {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
    const Vec2 corner = corners[helper::random_not_duplicate(first_corner, first_corner + 3) - first_corner];
    // Proportional to the screen's height, so that the burst looks alike at different resolutions.
    // A height of 1800 and a random factor of 1.5 give 1.5 * 1800 * 12 / 900 = 36.
    const float strength = random_tenths(10, 20) * screen_size().y * burst_force_per_screen_pixel;
    // Each axis draws its own factor, so sprites sent to the same corner still spread out.
    body.add_force({0, corner.y * strength * random_tenths(1, 20)});
    body.add_force({corner.x * strength * random_tenths(1, 20), 0});
}

void effect_earning::home_in() {
    // Without its body the sprite is moved by the tween alone.
    destroy(get<RigidBody>());
    // At least 1, as the next line divides by it.
    const float half_screen = std::max(std::floor(screen_size().y / 2), 1.0f);
    // Makes the duration proportional to the distance: on a screen 900 high, 900 pixels take 900 /
    // 450 * 0.5 = 1 second.
    homing_left_ = distance_to_target() / half_screen * seconds_per_half_screen;
    tween_position(object(), finish_point->position(), {*homing_left_, Ease::out_expo, true});
}

float effect_earning::distance_to_target() const {
    return (finish_point->position() - object().position()).xy().length();
}

void effect_earning::update() {
    if (homing_left_) *homing_left_ -= real_delta_time();
    // A target that has moved meanwhile, as on a resize, is missed; the sprite's share must arrive all the same.
    const bool has_missed = homing_left_ && *homing_left_ < 0;
    // The test for a missing target comes first because the distance needs one. Arrival counts
    // from half the target's height, so a counter 80 high is reached within 40. This also holds
    // during the delay and the burst, not just while homing.
    if (!finish_point || has_missed || distance_to_target() < finish_point->screen_rect().size().y / 2) arrive();
}

void effect_earning::arrive() {
    // Arrival can come before home_in() has removed the body, and the next burst() adds a new one.
    destroy(get<RigidBody>());
    stop_tweens(object());
    // Returns the sprite to the pool, which looks for inactive children.
    object().set_active(false);
    if (finish_point) pulse(*finish_point);
    deliver(type, value_bring);
}

} // namespace game
