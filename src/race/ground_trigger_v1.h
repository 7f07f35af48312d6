#pragma once

#include "core/game.h"

namespace game {

class GameManager;

/// On the car's body. Decides with a box around the whole vehicle whether the car is flying, and pays for air time.
/// It holds the body still for the first moments of a race, while it fits that box.
class ground_trigger_v1 final : public Component {
public:
    /// These are seconds of flight: to count at all, and for each of the two rewards.
    static constexpr float SMALL_TIME_NOT_CALCULATE = 0.3f;
    static constexpr float MIN_TIME_SHOW_EFFECT = 1;
    static constexpr float MIN_TIME_SHOW_EFFECT_SPECIAL = 2;
    static constexpr int LIMIT_EFFECT_SPEICAL = 7;

    /// The box has left the ground, however briefly.
    static inline bool is_fly_sign = false;
    /// For the developer overlay.
    static inline std::string test_str;

    float time_wait_wheeljoin2D_work = 0.3f;
    /// The body has been let go.
    bool is_unfrenzy = false;
    int count_effect_special = 0;

    static void describe(Schema<ground_trigger_v1>& schema);

    /// 0 while no flight is being timed.
    static float amount_time_fly();
    static bool is_fly();
    bool is_limit_effect() const { return count_effect_special >= LIMIT_EFFECT_SPEICAL; }

private:
    void start() override;
    void update() override;
    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;

    void settle();
    void check_flight();

    static inline float time_fly = 0;
    /// A flight is being timed.
    static inline bool is_begin_fly = false;

    Ref<GameManager> manager;
    float time = 0;
};

} // namespace game
