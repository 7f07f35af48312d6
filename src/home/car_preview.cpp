/*
 * Chooses the visible child each time it is enabled, so a selection changed meanwhile shows at the
 * next enable.
 */
#include "home/car_preview.h"

#include "home/vehicle_selector.h"

namespace game {

REGISTER_COMPONENT(car_preview);

void car_preview::on_enable() {
    const int selected = vehicle_selector::selected_vehicle();
    for (int index = 0; index < object().child_count(); ++index) object().child(index).set_active(index == selected);
}

} // namespace game
