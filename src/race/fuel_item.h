#pragma once

#include "race/pickup.h"

namespace game {

/// A canister. Its fuel flies to the HUD, and fills the tank on arrival.
class fuel_item final : public Pickup {
public:
    float DISTANCE_Y_VS_GROUND = 0.8f;

    static void describe(Schema<fuel_item>& schema);
    std::string ToString() const;

private:
    void update() override;
    void collect() override;
};

} // namespace game
