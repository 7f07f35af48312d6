#pragma once

#include <string>

namespace game {

/// A social action, and the stored mark that lets it pay only once.
struct social_mark_v2 {
    std::string action;
    /// Shown to the player, and the stem of the stored key.
    std::string name;
    float bonus_usd = 0;

    std::string TAG_NAME_FIELD() const { return name + "social_mark"; }
    /// The action has been done.
    bool is_reward() const;
    void set_is_reward(bool done) const;
    bool is_non_incentive() const { return bonus_usd == 0; }
    /// The reward in coins at the present player level.
    double bonus_SOFT() const;
};

} // namespace game
