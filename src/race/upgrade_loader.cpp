/*
 * Reads the upgrade levels stored for the selected vehicle and writes the matching values into its
 * `CarController` as it awakes. Each level indexes a curve from `game_data`, except the tilt
 * force, which is computed. The fuel interval goes to the `GameManager` if there is one.
 */
#include "race/upgrade_loader.h"

#include "core/helper.h"
#include "core/stored_keys.h"
#include "race/car_controller.h"
#include "race/game_manager.h"
#include "race/start_point.h"

namespace game {
namespace {

int stored_level(const char* prefix) {
    // Each car has its own key per upgrade. Clamping keeps the result a valid index into a curve,
    // whatever number is stored.
    return std::clamp(settings::get_int(stored_keys::indexed(prefix, UpgradeLoader::carID())), 0, game_data::level - 1);
}

} // namespace

REGISTER_COMPONENT(UpgradeLoader);

void UpgradeLoader::describe(Schema<UpgradeLoader>& schema) {
    schema.field("is_need_force_support", &UpgradeLoader::is_need_force_support);
    schema.field("percent_force_support", &UpgradeLoader::percent_force_support);
}

int UpgradeLoader::carID() {
    const int car = settings::get_int(stored_keys::selected_car);
    return car >= 0 && car < StartPoint::vehicle_count() ? car : 0;
}

int UpgradeLoader::current_suspension_level() {
    return stored_level(stored_keys::suspension_prefix);
}

float UpgradeLoader::ROTATE_FOR_MASS_10() {
    const auto level = static_cast<float>(current_suspension_level());
    // Level 0 gives 400. Each level takes off an equal share of 200, and as the top level is
    // `game_data::level - 1`, the result stays a little above 200.
    return ROTATE_FORCE_VALUE_FOR_CONTROL_LV_1 + ROTATE_FORCE_VALUE_FOR_CONTROL_LV_1 * level * PERCENT_PER_UPDATE;
}

Ref<CarController> UpgradeLoader::carController() const {
    return helper::get_child(object(), "Body")->get<CarController>();
}

void UpgradeLoader::init_data() {
    engineUpgrade = game_data::list_engine_data();
    speedUpgrade = game_data::list_wheel_data();
    rotateUpgrade = game_data::list_rotate_data();
    fuelUpgrade = game_data::list_fuel_data();
}

void UpgradeLoader::awake() {
    // Must come first, as the curves are indexed below.
    init_data();
    helper::LOG_EDITOR(fmt::format("load config for car {}", carID()));

    CarController& car = *carController();
    car.motorPower = engineUpgrade[stored_level(stored_keys::engine_prefix)];
    car.maxSpeed = speedUpgrade[stored_level(stored_keys::speed_prefix)];
    car.RotateForce_for_MASS_10 = ROTATE_FOR_MASS_10();
    car.is_need_support_force = is_need_force_support;
    car.percent_force_support = percent_force_support;
    if (const Ref<GameManager> manager = find_of_type<GameManager>())
        manager->FuelTime = fuelUpgrade[stored_level(stored_keys::fuel_prefix)];
}

} // namespace game
