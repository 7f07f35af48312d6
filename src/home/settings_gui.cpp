/*
 * Runs the settings popup: two switches for music and sound, and buttons that ask before opening a
 * page. A toggle changes the stored value first and then draws the new state from it. The page
 * buttons describe themselves in a RewardedAsk and share ask(), which opens the page on acceptance
 * and pays a reward once; rating has a path of its own but uses the same ask popup. Whether a
 * reward has been given is kept by the mark, not by the popup.
 */
#include "home/settings_gui.h"

#include "core/analytics_v3.h"
#include "core/ask_popup_v0_1.h"
#include "core/btn_switch.h"
#include "core/effect_popup_show.h"
#include "core/game_controller.h"
#include "core/helper.h"
#include "core/money_controller.h"
#include "core/receive_gui_popup.h"
#include "core/resources_controller_v1.h"
#include "core/sound_manager.h"
#include "core/stored_keys.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/app.h"
#include "engine/platform/text.h"
#include "engine/ui/image.h"
#include "home/badge_sign.h"
#include "home/help_gui.h"
#include "home/iap_v1.h"
#include "home/overlay_popup.h"

namespace game {
namespace {

// The switches are stored as numbers, and only 1 or more counts as on; 0.5 reads as off.
bool is_switched_on(const char* key) {
    return settings::get_float(key) >= 1;
}

/// Reads a switch, storing a missing one as on.
bool load_switch(const char* key) {
    // flip_switch() has no such default, so the value is written here for a first toggle to start
    // from the state on display.
    if (!settings::has(key)) settings::set_float(key, 1);
    return is_switched_on(key);
}

/// Returns the new state.
bool flip_switch(const char* key, const char* event) {
    // Writes only 1 or 0, so a value in between is not kept: 0.5 counts as off and becomes 1.
    const bool on = !is_switched_on(key);
    settings::set_float(key, on ? 1 : 0);
    analytics_v3::log(event, on ? "True" : "False", "");
    return on;
}

void show_switch(btn_switch& view, bool on) {
    on ? view.on() : view.off();
}

std::string reward_text(std::string_view plus, const social_mark_v2& mark) {
    return fmt::format("{}{} reward", plus, helper::format_short_money(mark.bonus_SOFT(), 1));
}

void pay_once(const social_mark_v2& mark) {
    // Makes repeated acceptance harmless: the page opens again, but no second reward is paid.
    if (mark.is_reward()) return;
    mark.set_is_reward(true);
    const double coins = mark.bonus_SOFT();
    money_controller::set_balance_SOFT(money_controller::balance_SOFT() + coins);
    // The receipt gets the bonus both as experience and as it stands: 0.03 at a rate of 100 would
    // be 3 experience.
    receive_GUI_popup::load(to_upper(mark.name), 0, receive_GUI_popup::no_picture, coins, 0,
                            mark.bonus_usd * money_controller::RATE_USD_EXPERIENCE, mark.bonus_usd, {}, true);
    money_controller::save_exp(mark.bonus_usd);
}

} // namespace

// What one page button needs for its question and its reward. The member pointer lets a single
// ask() open different pages. The texts are plain pointers that must outlive the popup, as string
// literals do.
struct settings_GUI::RewardedAsk {
    social_mark_v2 mark;
    const char* event;
    const char* title;
    const char* question;
    void (game_controller::*open_page)();
};

REGISTER_COMPONENT(settings_GUI);

void settings_GUI::describe(Schema<settings_GUI>& schema) {
    popup_core::describe(schema);
    schema.field("soundImage", &settings_GUI::soundImage);
    schema.field("musicImage", &settings_GUI::musicImage);
    schema.field("soundOn", &settings_GUI::soundOn).shown_on(&settings_GUI::soundImage);
    schema.field("soundOff", &settings_GUI::soundOff).shown_on(&settings_GUI::soundImage);
    schema.field("musicOn", &settings_GUI::musicOn).shown_on(&settings_GUI::musicImage);
    schema.field("musicOff", &settings_GUI::musicOff).shown_on(&settings_GUI::musicImage);
    schema.field("sound_switch", &settings_GUI::sound_switch);
    schema.field("music_switch", &settings_GUI::music_switch);
    schema.field("restore_purchase_btn", &settings_GUI::restore_purchase_btn);
    schema.operation("ToggleMusic", &settings_GUI::ToggleMusic);
    schema.operation("ToggleSound", &settings_GUI::ToggleSound);
    schema.operation("rate", &settings_GUI::rate);
    schema.operation("fb", &settings_GUI::fb);
    schema.operation("youtube", &settings_GUI::youtube);
    schema.operation("more_game", &settings_GUI::more_game);
    schema.operation("help", &settings_GUI::help);
    schema.operation("restore_purchase", &settings_GUI::restore_purchase);
}

void settings_GUI::load() {
    overlay_popup<settings_GUI>(prefab).show_full();
}

// The switches are read from the settings at every opening, before the popup appears, because the
// same instance is used again.
void settings_GUI::show_full() {
    init();
    show(true);
}

void settings_GUI::init() {
    // Showing adds a second pop-in, which plays the sound.
    panel->add<effect_popup_show>().is_sound_popup = false;
    LoadMusicAndSound();
    restore_purchase_btn->set_active(false);
}

void settings_GUI::LoadMusicAndSound() {
    // Draws the switch and also applies the stored mute state to the music.
    show_music(load_switch(stored_keys::music_volume));
    show_sound(load_switch(stored_keys::engine_volume));
}

void settings_GUI::ToggleMusic() {
    show_music(flip_switch(stored_keys::music_volume, "music"));
}

void settings_GUI::ToggleSound() {
    show_sound(flip_switch(stored_keys::engine_volume, "sound"));
}

// Takes effect at once by muting the main music, which keeps its volume as it is.
void settings_GUI::show_music(bool on) {
    musicImage->sprite = on ? musicOn : musicOff;
    show_switch(*music_switch, on);
    SoundManager::Instance->mainMusic->mute = !on;
}

// Changes only the picture and the switch; the setting itself is carried by the stored value.
void settings_GUI::show_sound(bool on) {
    soundImage->sprite = on ? soundOn : soundOff;
    show_switch(*sound_switch, on);
}

void settings_GUI::rate() {
    const std::string& product = App::get().info.product_name;
    show_ask_popup(rate_sm, "Rate " + product, "Would you like to rate " + product + "?", reward_text("+ ", rate_sm),
                   [] {
                       game_controller::Instance->rate();
                       // Only the first acceptance marks the rating and refreshes the signs. The
                       // mark is set before the refresh, so the signs are worked out with the
                       // rating already counted.
                       if (!rate_sm.is_reward()) {
                           rate_sm.set_is_reward(true);
                           badge_sign_manager::refresh_sign(badge_sign::TYPE::ALL);
                       }
                       analytics_v3::log("rate", "end", "");
                   });
    analytics_v3::log("rate", "begin", "");
}

void settings_GUI::fb() {
    ask({.mark = {"like", "like facebook page", 0.03f},
         .event = "fb",
         .title = "Like Brosmere Game facebook page ",
         .question = "Would you like to LIKE Brosmere Game facebook page?",
         .open_page = &game_controller::like});
}

void settings_GUI::youtube() {
    ask({.mark = {"Subscribe", "Subscribe youtube channel", 0.03f},
         .event = "youtube",
         .title = "Subscribe Brosmere Game Youtube channel",
         .question = "Would you like watch racing video?",
         .open_page = &game_controller::youtube});
}

void settings_GUI::more_game() {
    ask({.mark = {"more game", "explore more game", 0.02f},
         .event = "more_game",
         .title = "More game from Brosmere Game",
         .question = "More to explore!",
         .open_page = &game_controller::more_game});
}

void settings_GUI::ask(const RewardedAsk& details) {
    // The details are captured by value: the callers pass a temporary, which is gone by the time
    // the player accepts.
    show_ask_popup(details.mark, details.title, details.question, reward_text("+", details.mark), [details] {
        (*game_controller::Instance.*details.open_page)();
        // Follows the opening of the page directly; nothing here waits for what the player does
        // there.
        pay_once(details.mark);
        analytics_v3::log(details.event, "end", "");
    });
    // Logged as soon as the question is put, while "end" is logged only on acceptance. A "begin"
    // without an "end" is thus a question that was not accepted.
    analytics_v3::log(details.event, "begin", "");
}

void settings_GUI::show_ask_popup(const social_mark_v2& sm, const std::string& title_str,
                                  const std::string& question_str, const std::string& reward_str,
                                  vorn_event accept_work_event) {
    // Every question uses this one template under the GUI root, which must carry an ask_popup_v0_1
    // component.
    resources_controller_v1::load_prefab_CLONE("popup/social_ask_popup", helper::GUI(), false)
        ->get<ask_popup_v0_1>()
        ->show_social_ask(sm, title_str, question_str, reward_str, std::move(accept_work_event));
}

void settings_GUI::help() {
    help_GUI::load();
}

void settings_GUI::restore_purchase() {
    IAP_v1::Instance->RestorePurchases();
    // The popup closes whatever comes of the restoring, as no result is looked at here.
    close();
}

} // namespace game
