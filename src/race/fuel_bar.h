#pragma once

#include "core/game.h"
#include "engine/render/sprite.h"

namespace engine {
class Slider;
}

namespace game {

/// Keeps its object's slider at the fuel of the running race.
class FuelBar final : public Component {
private:
    void late_update() override;
};

/// Makes its object's image green, orange or red by the fuel that a slider shows.
class progress_bar_color_helper final : public Component {
public:
    Sprite bg_green;
    Sprite bg_orange;
    Sprite bg_red;
    Ref<Slider> fuel_slider;

    static void describe(Schema<progress_bar_color_helper>& schema);

private:
    void late_update() override;
};

} // namespace game
