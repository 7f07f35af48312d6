#include "engine/ui/graphic.h"

namespace engine {

REGISTER_COMPONENT(Shadow);
REGISTER_COMPONENT(Outline);

GraphicEffects::GraphicEffects(const Object& object) {
    for (const auto& component : object.component_list()) {
        const auto* effect = dynamic_cast<const Shadow*>(component.get());
        if (!effect || !effect->is_running()) continue;
        if (const auto* around = dynamic_cast<const Outline*>(effect)) {
            outline = around;
        } else {
            shadow = effect;
        }
    }
}

} // namespace engine
