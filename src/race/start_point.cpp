#include "race/start_point.h"

#include "engine/content/library.h"
#include "race/upgrade_loader.h"

namespace game {

REGISTER_COMPONENT(StartPoint);

void StartPoint::describe(Schema<StartPoint>& schema) {
    schema.field("cars", &StartPoint::cars);
}

int StartPoint::vehicle_count() {
    const Data* start_point = Library::get().tree(Library::Kind::object_template, "racing/StartPoint");
    const Data* component = start_point ? start_point->find("StartPoint") : nullptr;
    const Data* list = component ? component->find("cars") : nullptr;
    if (!list) throw Error("the start point's template lists no cars");
    return static_cast<int>(list->list().size());
}

void StartPoint::start() {
    instantiate(cars.at(UpgradeLoader::carID()), {}, Pose{object().position(), object().angle()}).set_active(true);
}

} // namespace game
