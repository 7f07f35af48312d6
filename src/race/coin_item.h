#pragma once

#include "core/money_controller.h"
#include "race/pickup.h"

namespace game {

class GameManager;

/// One coin of a group. It pays coins and experience at once.
class coin_item final : public Pickup {
public:
    enum class TYPE { LINE_VERTICAL, LINE_HORIZONTAL, LINE_2, ZIG_ZAG };
    using Group = std::vector<Ref<coin_item>>;

    static constexpr float amount_usd = money_controller::USD_PER_COIN;
    static constexpr float DISTANCE_X = 4;
    static constexpr float DISTANCE_Y_VS_GROUND_DEFAULT = 1;

    TYPE type = TYPE::LINE_VERTICAL;
    float distance_Y_vs_ground = DISTANCE_Y_VS_GROUND_DEFAULT;
    /// The coins that it waits for: none can be collected before all have settled. Empty from then on.
    Group list_items_in_group;

    /// Lays a group of a random shape from `GM`'s pool.
    static void random_setup(Vec3 start_pos, GameManager& GM);
    static void spawn_items(Vec3 start_pos, const Group& list_coins, TYPE type);

    /// Doubled for a VIP.
    static double amount_coins();
    std::string ToString() const;

private:
    void update() override;
    void collect() override;
};

} // namespace game
