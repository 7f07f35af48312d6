#pragma once

#include "core/game.h"

namespace game {

/// The amount of a flying reward, which rises, fades and goes back to its pool.
class effect_coins_text final : public Component {
public:
    float second_wait_fade_out = 0.5f;
    /// Units a frame.
    float speed = 1;
    /// An object of the world that it stays above, or none.
    Ref<Object> anchor_sprite;
    int count_use = 0;

    static void describe(Schema<effect_coins_text>& schema);

    void renew();
    std::string to_string() const { return fmt::format("text({})", count_use); }

private:
    void update() override;

    Routine fade();
    /// Starts above the amounts still rising that it would cover.
    void keep_clear_of_others();
};

} // namespace game
