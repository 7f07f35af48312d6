/*
 * Sizes the scroll bar's handle to `percent` on every update, held between 0.05 and 1, and pins it
 * to the start of the bar.
 */
#include "home/progress_bar.h"

#include "engine/ui/slider.h"

namespace game {

REGISTER_COMPONENT(progress_bar);

void progress_bar::describe(Schema<progress_bar>& schema) {
    schema.field("percent", &progress_bar::percent);
}

void progress_bar::update() {
    constexpr float sliver = 0.05f;
    ScrollBar& bar = *get<ScrollBar>();
    bar.size = std::clamp(percent, sliver, 1.0f);
    bar.value = 0;
}

} // namespace game
