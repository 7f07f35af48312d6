#pragma once

#include "core/game.h"

#include <optional>

namespace game {

/// One sprite of a reward, which bursts out of where it was earned and flies to its counter. Arriving, it steps the
/// counter by its share, or adds its fuel to the race; the balances are the caller's business.
class effect_earning final : public Component {
public:
    enum class TYPE { NONE, COIN, GOLD, EXP, FUEL };

    TYPE type = TYPE::NONE;
    int count_use = 0;
    /// Seconds of burst before it homes in.
    float time_wait = 0.5f;

    static void describe(Schema<effect_earning>& schema);

    /// Each flies `amount_value` in as many sprites as `amount_usd` deserves, and returns the delay of the last wave.
    static float spawn_GUI(TYPE type, Ref<Object> start_point_GUI, Ref<Object> finish_point, double amount_value,
                           float amount_usd);
    /// From an object of the world.
    static float spawn_sprite(TYPE type, Ref<Object> start_point_sprite, Ref<Object> finish_point, double amount_value,
                              float amount_usd);
    /// From a point of the screen. The amount's text stays above `anchor`, an object of the world or none.
    static float spawn(TYPE type, Vec3 start_point, Ref<Object> finish_point, double amount_value, float amount_usd,
                       Ref<Object> anchor);

    static int amount_coins_for_effect(double usd);
    static int amount_gold_for_effect(double usd);
    static int amount_exp_for_effect(double usd);

    std::string to_string() const;

private:
    void update() override;

    void launch(Vec3 start_point, Ref<Object> target, double value, float wave_delay);
    Routine fly(float wave_delay);
    void burst();
    void home_in();
    float distance_to_target() const;
    void arrive();

    double value_bring = 0;
    Ref<Object> finish_point;
    /// Real seconds left of the homing move, once that has begun.
    std::optional<float> homing_left_;
};

} // namespace game
