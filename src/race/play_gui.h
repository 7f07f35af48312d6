#pragma once

#include "core/game.h"

namespace game {

class gauge;

/// The HUD of a race. It lives under the overlay root and serves one race after another.
class play_GUI final : public Component {
public:
    static inline Ref<play_GUI> Instance;

    Ref<Object> icon_coin;
    Ref<Object> icon_exp;
    Ref<Text> distance_txt;
    Ref<Text> coin_txt;
    Ref<Text> exp_txt;
    Ref<gauge> gauge_speed;
    Ref<gauge> gauge_fuel;
    /// Where collected fuel flies to.
    Ref<Object> fuel_icon;
    Ref<Object> unlimited_fuel_img;
    Ref<Object> free_NO2_Img;
    Ref<Button> gas_btn;
    Ref<Button> brake_btn;
    Ref<Button> NO2_btn;
    Ref<Text> NO2_amount_txt;
    Ref<Object> wing_container;
    Ref<Object> wing_level_1;
    Ref<Object> wing_level_2;
    Ref<Text> cheer_txt;
    /// Where the rewards for air time fly from.
    Ref<Object> earning_effect_port;
    Ref<Object> fuel_container;
    Ref<Object> low_txt;
    Ref<Object> full_txt;
    Ref<Object> ray_img;
    Ref<Object> fuel_img;

    static void describe(Schema<play_GUI>& schema);
    static Ref<play_GUI> load();
    /// What the pause popup is placed under.
    static Ref<Object> Canvas_play();

    /// Readies it for a new race, leaving nothing of the last one.
    void init();
    void init_VIP();
    void init_or_refresh_NO2_btn();

    void Gas();
    void Brake();
    /// A pedal that is still held takes over.
    void ReleaseGasBrake();
    /// Tells the car which pedal is down, as a car that has only just been made cannot know.
    void apply_held_pedals() const;
    void pause();
    /// Spends one nitro on a boost, unless the run has ended or there is none.
    void NO2_boot();

    /// The air-time and fuel effects share one place: each cuts the one that is showing. Neither shows once the run
    /// has ended.
    void show_wing_effect(bool is_level_2);
    void effect_fuel_work(bool is_low);
    void clear_all_effect();
    /// Never the same twice in a row.
    int random_not_duplicate_for_wing(int min, int max);

private:
    /// Takes the goal banner away.
    static void take_goals_place();
    void awake() override;

    void reset_widgets();
    void punch_NO2_amount();
    /// Each cheer is drawn a cheer ahead, so that its word can be made before it shows.
    void draw_next_cheer();

    int last_random = 0;
    /// In 1 to the number of cheers.
    int next_cheer = 1;
};

} // namespace game
