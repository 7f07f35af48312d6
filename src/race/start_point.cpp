#include "race/start_point.h"

#include "race/upgrade_loader.h"

namespace game {

REGISTER_COMPONENT(StartPoint);

void StartPoint::describe(Schema<StartPoint>& schema) {
    schema.field("cars", &StartPoint::cars);
}

void StartPoint::start() {
    instantiate(cars[UpgradeLoader::carID()], {}, Pose{object().position(), object().angle()}).set_active(true);
}

} // namespace game
