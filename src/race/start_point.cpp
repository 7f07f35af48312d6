/*
 * Places the car that the upgrade loader's index picks at this object's own position and angle.
 * The static functions read the same list from the template's data instead, so they need no
 * instance of the component.
 */
#include "race/start_point.h"

#include "engine/content/library.h"
#include "race/upgrade_loader.h"

namespace game {

REGISTER_COMPONENT(StartPoint);

void StartPoint::describe(Schema<StartPoint>& schema) {
    schema.field("cars", &StartPoint::cars);
}

int StartPoint::vehicle_count() {
    const Data* start_point = Library::get().tree(Library::Kind::object_template, template_path);
    if (!start_point) throw Error(fmt::format("there is no template \"{}\"", template_path));
    return static_cast<int>(vehicle_templates(*start_point).size());
}

std::vector<std::string> StartPoint::vehicle_templates(const Data& start_point) {
    const Data* component = start_point.find("StartPoint");
    // A missing component and a missing list end in the same error; a list that is present but
    // empty gives no paths.
    const Data* list = component ? component->find("cars") : nullptr;
    if (!list) throw Error("the start point's template lists no cars");
    std::vector<std::string> paths;
    for (const Data& car : list->list()) paths.push_back(car.text());
    return paths;
}

void StartPoint::start() {
    // An index outside the list throws here.
    instantiate(cars.at(UpgradeLoader::carID()), {}, Pose{object().position(), object().angle()}).set_active(true);
}

} // namespace game
