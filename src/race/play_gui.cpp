/*
 * Runs the race HUD: it resets the widgets for each race, passes pedal and nitro presses to the
 * car, and shows the passing effects for air time and fuel. init comes before each race, since the
 * same HUD object is used again. Both effects follow one path: they stop if the run has ended,
 * clear whatever is showing, remove the goal banner, then switch on their own parts and fade them
 * out. The nitro stock is kept by game_controller, and the button and label are refreshed from it.
 */
#include "race/play_gui.h"

#include "core/analytics_v3.h"
#include "core/effect_fade_v1.h"
#include "core/game_controller.h"
#include "core/helper.h"
#include "core/hide_seconds.h"
#include "core/loading_gui_v1.h"
#include "core/resources_controller_v1.h"
#include "core/share_gui.h"
#include "core/sound_manager.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/foresight.h"
#include "engine/ui/text.h"
#include "home/shop_gui.h"
#include "home/vip_controller.h"
#include "race/car_controller.h"
#include "race/game_manager.h"
#include "race/gauge.h"
#include "race/goals_obj.h"
#include "race/pause_gui.h"

namespace game {
namespace {

// Seconds for which the nitro button stays hidden after a boost.
constexpr float nitro_cool_down = 7.5f;
constexpr float punch_from_scale = 0.5f;
constexpr float punch_to_scale = 1.5f;
constexpr TweenOptions punch{.seconds = 0.25f, .ease = Ease::out_back, .ignore_time_scale = true};

// The sound is a pointer to a member of SoundManager, not a sound, so the table can be constant
// and the source is looked up through the instance when it is played.
struct Cheer {
    const char* word;
    Ref<AudioSource> SoundManager::*sound;
};

constexpr std::array<Cheer, 5> cheers{{
    {"GREAT!", &SoundManager::great},
    {"AWESOME!", &SoundManager::awasome},
    {"AMAZING!", &SoundManager::amazing},
    {"GREAT!", &SoundManager::woohoo},
    {"GREAT!", &SoundManager::wow},
}};

void restore_scale(Object& widget) {
    // Tweens stop first, or one still running would overwrite the scale set on the next line.
    stop_tweens(widget);
    widget.set_local_scale(1);
}

void fade_out(Object& group) {
    effect_fade_v1::init(group)->hide_fade_out();
}

/// Once the result is on its way, the HUD has no more news: a refill that lands late, or a warning due on the
/// frame of the end, would show through it.
bool has_run_ended() {
    // Without a GameManager no run counts as ended, so the effects and the nitro are not held
    // back.
    return GameManager::Instance && GameManager::Instance->is_end_game();
}

} // namespace

REGISTER_COMPONENT(play_GUI);

void play_GUI::describe(Schema<play_GUI>& schema) {
    schema.field("icon_coin", &play_GUI::icon_coin);
    schema.field("icon_exp", &play_GUI::icon_exp);
    schema.field("distance_txt", &play_GUI::distance_txt);
    schema.field("coin_txt", &play_GUI::coin_txt);
    schema.field("exp_txt", &play_GUI::exp_txt);
    schema.field("gauge_speed", &play_GUI::gauge_speed);
    schema.field("gauge_fuel", &play_GUI::gauge_fuel);
    schema.field("fuel_icon", &play_GUI::fuel_icon);
    schema.field("unlimited_fuel_img", &play_GUI::unlimited_fuel_img);
    schema.field("free_NO2_Img", &play_GUI::free_NO2_Img);
    schema.field("gas_btn", &play_GUI::gas_btn);
    schema.field("brake_btn", &play_GUI::brake_btn);
    schema.field("NO2_btn", &play_GUI::NO2_btn);
    schema.field("NO2_amount_txt", &play_GUI::NO2_amount_txt);
    schema.field("wing_container", &play_GUI::wing_container);
    schema.field("wing_level_1", &play_GUI::wing_level_1);
    schema.field("wing_level_2", &play_GUI::wing_level_2);
    schema.field("cheer_txt", &play_GUI::cheer_txt);
    schema.field("earning_effect_port", &play_GUI::earning_effect_port);
    schema.field("fuel_container", &play_GUI::fuel_container);
    schema.field("low_txt", &play_GUI::low_txt);
    schema.field("full_txt", &play_GUI::full_txt);
    schema.field("ray_img", &play_GUI::ray_img);
    schema.field("fuel_img", &play_GUI::fuel_img);
    schema.operation("Gas", &play_GUI::Gas);
    schema.operation("Brake", &play_GUI::Brake);
    schema.operation("ReleaseGasBrake", &play_GUI::ReleaseGasBrake);
    schema.operation("pause", &play_GUI::pause);
}

Ref<play_GUI> play_GUI::load() {
    return resources_controller_v1::load_prefab_CLONE("racing/play_GUI", share_GUI::Instance->object(), false)
        ->get<play_GUI>();
}

Ref<Object> play_GUI::Canvas_play() {
    // Needs a HUD that has already woken, as Instance is used without a check.
    return Instance->object().parent();
}

void play_GUI::awake() {
    Instance = this;
}

void play_GUI::init() {
    reset_widgets();
    init_VIP();
    shop_GUI::init_playing(icon_coin, coin_txt, icon_exp, exp_txt);
    game_controller::NO2_refill_for_VIP();
    init_or_refresh_NO2_btn();
    clear_all_effect();
    // The hidden label holds the first cheer's word, so that it is painted ahead with the rest of the HUD.
    draw_next_cheer();
    cheer_txt->text = cheers.at(next_cheer - 1).word;
    if (loading_GUI_v1::Instance) loading_GUI_v1::Instance->close();
}

void play_GUI::reset_widgets() {
    // Hiding the HUD ends the wait that would have brought the nitro button back.
    destroy(NO2_btn->get<hide_seconds>());
    restore_scale(NO2_btn->object());
    // A punch cut short by the end of a race would otherwise leave the label at an odd size.
    restore_scale(NO2_amount_txt->object());
    distance_txt->text = "0m";
    gauge_speed->set_needle(0);
    gauge_fuel->set_needle(1);
}

void play_GUI::init_VIP() {
    for (const Ref<Object>& mark : {object().find("vip_img"), unlimited_fuel_img, free_NO2_Img})
        mark->set_active(VIP_controller::is_bought());
}

void play_GUI::init_or_refresh_NO2_btn() {
    const int stock = game_controller::NO2_amount();
    NO2_amount_txt->text = fmt::format("x{}", stock);
    // The handler keeps the has_stock of this moment, so this method must run again after every
    // change of the stock, as NO2_boot does. With a stock of 0 a press only punches the label, and
    // is logged with "0".
    NO2_btn->on_click.set(*this, [this, has_stock = stock > 0] {
        if (has_stock) {
            NO2_boot();
        } else {
            punch_NO2_amount();
        }
        analytics_v3::log("play", "NO2", has_stock ? "" : "0");
    });
}

void play_GUI::punch_NO2_amount() {
    Object& label = NO2_amount_txt->object();
    // Each press starts again from half size, so quick presses do not build on one another. The
    // punch ignores the time scale and so plays even while the clock is stopped.
    label.set_local_scale(punch_from_scale);
    tween_scale(label, {punch_to_scale, punch_to_scale, punch_to_scale}, punch);
}

void play_GUI::NO2_boot() {
    // The stock is read afresh here, because this method is public and the click handler only
    // knows the stock from its last refresh.
    if (has_run_ended() || game_controller::NO2_amount() <= 0) return;
    if (const Ref<CarController> car = find_of_type<CarController>()) car->NO2_boot();
    game_controller::set_NO2_amount(game_controller::NO2_amount() - 1);
    NO2_btn->object().add<hide_seconds>().seconds_wait = nitro_cool_down;
    // Comes after the stock is lowered: from 3 the label now reads x2, and from 1 it reads x0 and
    // the next press punches the label instead of boosting.
    init_or_refresh_NO2_btn();
}

void play_GUI::Gas() {
    // Without a car the press is only logged. apply_held_pedals can pass it on once there is one.
    if (CarController::Instance) CarController::Instance->Acceleration();
    analytics_v3::log("play", "gas", "press");
}

void play_GUI::Brake() {
    if (CarController::Instance) CarController::Instance->Brake();
    analytics_v3::log("play", "brake", "press");
}

void play_GUI::ReleaseGasBrake() {
    apply_held_pedals();
    analytics_v3::log("play", "release", "control");
}

void play_GUI::apply_held_pedals() const {
    const Ref<CarController> car = CarController::Instance;
    if (!car) return;
    // Both pedals are released first, then those still held are pressed again. Letting go of the
    // brake with the gas down therefore returns to acceleration. With both held, the brake is
    // applied last.
    car->GasBrakeRelease();
    if (gas_btn->is_held()) car->Acceleration();
    if (brake_btn->is_held()) car->Brake();
}

void play_GUI::pause() {
    pause_GUI::Pausing();
}

void play_GUI::show_wing_effect(bool is_level_2) {
    if (has_run_ended()) return;
    // Clearing must come before anything is switched on, since it deactivates both wing levels and
    // all the fuel parts.
    clear_all_effect();
    take_goals_place();
    if (is_level_2) {
        // next_cheer counts from 1 and the table from 0, so 3 picks "AMAZING!" at index 2. Only
        // level 2 has a word and a sound, and only it uses up a drawn cheer.
        const Cheer& cheer = cheers.at(next_cheer - 1);
        SoundManager& sounds = *SoundManager::Instance;
        sounds.play_scale(sounds.*cheer.sound, 1);
        cheer_txt->text = cheer.word;
        // The next cheer may cut this one short, so its word is made ahead while this one shows.
        draw_next_cheer();
        engine::Foresight::get().foresee_text(*cheer_txt, cheers.at(next_cheer - 1).word);
    }
    Object& level = is_level_2 ? *wing_level_2 : *wing_level_1;
    level.set_active(true);
    fade_out(level);
}

void play_GUI::draw_next_cheer() {
    next_cheer = random_not_duplicate_for_wing(1, cheers.size());
}

// Draws again while the result equals the last one: after a 3, another 3 is rejected until
// something else comes. last_random starts at 0, outside the range of the cheers, so the first
// draw always stands. The min < max test matters when a single value is possible, as the loop
// could then never end.
int play_GUI::random_not_duplicate_for_wing(int min, int max) {
    int drawn = helper::random(min, max);
    while (drawn == last_random && min < max) drawn = helper::random(min, max);
    return last_random = drawn;
}

void play_GUI::effect_fuel_work(bool is_low) {
    if (has_run_ended()) return;
    clear_all_effect();
    take_goals_place();
    fuel_container->set_active(true);
    fuel_img->set_active(true);
    // Low and full share the container and the picture. The rays belong to full alone, and the
    // beep to low alone.
    low_txt->set_active(is_low);
    full_txt->set_active(!is_low);
    ray_img->set_active(!is_low);
    fade_out(*fuel_container);
    if (is_low) SoundManager::Instance->play_scale(SoundManager::Instance->beep, 1);
    analytics_v3::log("play", "fuel", is_low ? "low" : "full");
}

// The goal banner of the start shows where these do, and they are the news.
void play_GUI::take_goals_place() {
    // The banner also destroys itself after its fade, so there may be none left, and the loop then
    // does nothing.
    for (const Ref<goals_obj>& banner : find_all_of_type<goals_obj>()) destroy(banner->object());
}

void play_GUI::clear_all_effect() {
    // Fades on the containers are cleared before the parts are switched off, so a new effect
    // starts from a blank place. init relies on this too, to drop an effect left from the last
    // race.
    effect_fade_v1::clear(*wing_container, true);
    effect_fade_v1::clear(*fuel_container, true);
    for (const Ref<Object>& part : {wing_level_1, wing_level_2, low_txt, full_txt, ray_img, fuel_img})
        part->set_active(false);
}

} // namespace game
