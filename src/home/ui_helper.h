#pragma once

#include "core/game.h"
#include "engine/render/sprite.h"

namespace game {

/// Keeps the home screen's back button and background, and opens the panel that the player lands on.
class ui_helper final : public Component {
public:
    /// Where a back button leads.
    enum class PLACE { NONE, MAP, GARAGE, RANK, SHOP, DAILY_GIFT };

    Ref<Object> back_btn;
    Ref<Image> background;
    Sprite bg_normal;
    Sprite bg_garage;

    static void describe(Schema<ui_helper>& schema);
    /// None outside the home scene.
    static Ref<ui_helper> Instance();

    void change_background(bool is_garage);
    /// `PLACE::NONE` hides it.
    void show_back_btn(PLACE refer);

    void more_game();
    void sound_swipe();
    void sound_click();
    void sound_car_start();
    void test();

private:
    void start() override;
};

} // namespace game
