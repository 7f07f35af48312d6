/*
 * Copies the race's remaining fuel to a slider and picks a bar picture to match. The two
 * components are linked only through the slider's value.
 */
#include "race/fuel_bar.h"

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "race/game_manager.h"

namespace game {
namespace {

constexpr float green_above = 50;
constexpr float orange_above = 15;

} // namespace

REGISTER_COMPONENT(FuelBar);
REGISTER_COMPONENT(progress_bar_color_helper);

void FuelBar::late_update() {
    if (GameManager::Instance) get<Slider>()->set_value(GameManager::Instance->TotalFuel);
}

void progress_bar_color_helper::describe(Schema<progress_bar_color_helper>& schema) {
    // Shared by the three pictures, which all appear on the helper's own Image.
    const auto own_image = [](const progress_bar_color_helper& helper) { return helper.get<Image>(); };
    schema.field("bg_green", &progress_bar_color_helper::bg_green).shown_on(own_image);
    schema.field("bg_orange", &progress_bar_color_helper::bg_orange).shown_on(own_image);
    schema.field("bg_red", &progress_bar_color_helper::bg_red).shown_on(own_image);
    schema.field("fuel_slider", &progress_bar_color_helper::fuel_slider);
}

void progress_bar_color_helper::late_update() {
    const float fuel = fuel_slider->value();
    // The limits belong to the lower colour: exactly 50 is orange and exactly 15 is red.
    get<Image>()->sprite = fuel > green_above ? bg_green : fuel > orange_above ? bg_orange : bg_red;
}

} // namespace game
