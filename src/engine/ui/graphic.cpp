#include "engine/ui/graphic.h"

namespace engine {

REGISTER_COMPONENT(Shadow);
REGISTER_COMPONENT(Outline);

GraphicEffects::GraphicEffects(const Graphic& graphic) {
    // Only a graphic that is painted ahead draws while it does not run: with it may go the effects that will run on it.
    const bool is_ahead = !graphic.is_running() && EffectsAhead::is_on();
    for (const auto& component : graphic.object().component_list()) {
        const auto* effect = dynamic_cast<const Shadow*>(component.get());
        if (!effect || !(effect->is_running() || (is_ahead && effect->is_enabled()))) continue;
        if (const auto* around = dynamic_cast<const Outline*>(effect)) {
            outline = around;
        } else {
            shadow = effect;
        }
    }
}

} // namespace engine
