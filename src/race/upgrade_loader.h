#pragma once

#include "core/game.h"
#include "race/game_data.h"

namespace game {

class CarController;

/// On a vehicle's root. When the vehicle is made, turns its stored upgrade levels into the car's power, top speed and
/// tilt force, and the race's fuel interval.
class UpgradeLoader final : public Component {
public:
    /// The air torque of a chassis of mass 10 whose suspension has not been upgraded.
    static constexpr float ROTATE_FORCE_VALUE_FOR_CONTROL_LV_1 = 400;
    /// How the whole run of suspension upgrades changes that torque.
    static constexpr float PERCENT_FULL_UPDATE = -0.5f;
    static constexpr float PERCENT_PER_UPDATE = PERCENT_FULL_UPDATE / game_data::level;

    game_data::Curve engineUpgrade{};
    game_data::Curve speedUpgrade{};
    game_data::Curve rotateUpgrade{};
    game_data::Curve fuelUpgrade{};
    bool is_need_force_support = false;
    float percent_force_support = 1;

    static void describe(Schema<UpgradeLoader>& schema);

    /// The vehicle being raced. A stored vehicle that does not exist reads as the first.
    static int carID();
    /// Within the levels that exist, whatever is stored.
    static int current_suspension_level();
    static float ROTATE_FOR_MASS_10();
    Ref<CarController> carController() const;
    void init_data();

private:
    void awake() override;
};

} // namespace game
