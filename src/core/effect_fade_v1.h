#pragma once

#include "core/game.h"

namespace engine {
class Shadow;
}

namespace game {

/// Fades a UI subtree in or out. Its steps are counted, not timed, and take a frame each at least.
class effect_fade_v1 final : public Component {
public:
    /// Also the game's standard delay.
    static constexpr float time_duration = 2;
    static constexpr float no_custom_duration = -1;

    float time_duration_custom = no_custom_duration;
    float time_beat = 0.02f;
    /// Without this, the object and its subtree are left alone.
    bool is_need_work = true;
    bool is_destroy_after_fade_out = false;

    static void describe(Schema<effect_fade_v1>& schema);

    /// Adds a fade to `go` and to its descendants, down to the first inactive ones. Their present colours count as
    /// full.
    static Ref<effect_fade_v1> init(Ref<Object> go);
    static void transparent(Ref<Object> go);
    /// Removes the fades of the subtree.
    static void clear(Ref<Object> go, bool is_reset_full_alpha);

    void init_fade();
    /// Fades out from the full colours, and then deactivates.
    void hide_fade_out();
    void hide_fade_out_and_destroy();
    /// Fades in from the present alpha.
    void show_fade_in();
    /// Fades in, from nothing, an object that has just been shown.
    Routine begin_fade_in();
    void show_fade_in_from_new() { run(begin_fade_in()); }
    void restore_color();
    void renew();
    void mark_end_fade_in();

    float time_duration_use() const;
    /// The number of steps of a fade.
    float amount_time_beat() const { return time_duration_use() / time_beat; }
    /// The first and the second shadow effect of the object, or none.
    Ref<Shadow> shadow() const;
    Ref<Shadow> outline() const;
    float alpha_step() const { return color_start.a / amount_time_beat(); }
    float alpha_step_shadow() const { return color_shadow.a / amount_time_beat(); }
    float alpha_step_outline() const { return color_outline.a / amount_time_beat(); }

private:
    enum class Direction { none, out, in };

    void update() override;

    void step(float sign);
    void for_child_fades(void (effect_fade_v1::*operation)());

    Color color_start;
    Color color_shadow;
    Color color_outline;
    Direction direction_ = Direction::none;
    float time = 0;
    float count_beat = 0;
};

} // namespace game
