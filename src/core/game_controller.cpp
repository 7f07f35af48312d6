/*
 * Holds the game-wide services that outlive a scene: the record of the latest time seen, the video
 * button with its reward, popups over the home screen, and outside links. One instance survives;
 * awake() claims the place and start() makes it persistent. update() then keeps the time record
 * fresh and brings the video button back at intervals. Much of the rest acts on the home screen
 * through its static instances, some of which must exist when the method is called.
 */
#include "core/game_controller.h"

#include "core/analytics_v3.h"
#include "core/ask_popup.h"
#include "core/ask_popup_v0_1.h"
#include "core/constants.h"
#include "core/device.h"
#include "core/fb.h"
#include "core/helper.h"
#include "core/receive_gui_popup.h"
#include "core/resources_controller_v1.h"
#include "core/share_gui.h"
#include "engine/platform/app.h"
#include "engine/platform/calendar.h"
#include "engine/platform/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "home/badge_sign.h"
#include "home/daily_reward_v2.h"
#include "home/home_gui.h"
#include "home/home_manager.h"
#include "home/level_gui.h"
#include "home/vehicle_selector.h"
#include "localization/string_localized.h"
#include "race/game_manager.h"

#include <cmath>
#include <optional>

namespace game {
namespace {

/// In UTC seconds, as text.
constexpr const char* latest_time_key = "LATEST_TIME_SEEN";
/// How far the latest time seen may run ahead of the stored one. A game killed and started again on a clock set back
/// can win no more than this off a wait.
constexpr double latest_time_step = 10;

} // namespace

REGISTER_COMPONENT(game_controller);

void game_controller::describe(Schema<game_controller>& schema) {
    schema.field("beat_time", &game_controller::beat_time);
}

void game_controller::awake() {
    // Loading a scene that contains another controller must not replace the persistent one, so the
    // newcomer destroys its whole object and leaves the shared state untouched.
    if (Instance) return destroy(object());
    Instance = this;
    count_interstitial = 0;
}

void game_controller::start() {
    make_persistent(object());
    // The stored time goes to the calendar before remember_latest_time() asks for the latest one,
    // so a clock that was set back between two runs doesn't lower the record. Text that isn't a
    // number is ignored.
    if (const std::optional<double> stored = parse_number(settings::get_string(latest_time_key)))
        calendar::saw(stored_latest_time_ = *stored);
    remember_latest_time();
    string_localized::LANGUAGE_INIT();
    device::begin_async();
    init_btn_video_share();
}

void game_controller::update() {
    remember_latest_time();
    check_video_ads_beat();
}

// Runs every frame but writes only when the record is at least ten seconds behind. With 1000
// stored, 1009.7 is floored to 1009 and skipped, and 1010 is written. A stored value of 0 stands
// for no record yet and is replaced at once.
void game_controller::remember_latest_time() {
    const double latest = std::floor(calendar::latest_utc_seconds());
    if (latest - stored_latest_time_ < latest_time_step && stored_latest_time_ != 0) return;
    settings::set_string(latest_time_key, fixed_text(latest, 0));
    stored_latest_time_ = latest;
}

// Without a share_GUI at the start there is no button, and check_video_ads_beat() then does
// nothing.
void game_controller::init_btn_video_share() {
    if (!share_GUI::Instance) return;
    btn_video = resources_controller_v1::load_prefab_CLONE("video_btn_sign", share_GUI::Instance->object(), false)
                    ->get<Button>();
}

void game_controller::check_video_ads_beat() {
    if (!btn_video) return;
    // Runs its block once only, so the click handler isn't added again on each frame.
    if (!std::exchange(is_init_video_ads, true)) {
        btn_video->on_click.add(*this, [this] { show_video_ads(false); });
        btn_video->object().set_active(false);
    }
    // A hidden button reappears when more than `beat_time` has passed since it was last shown,
    // however long ago it was clicked.
    if (btn_video->is_running() || now() - video_check_time <= beat_time) return;
    video_check_time = now();
    btn_video->object().set_active(true);
}

void game_controller::show_video_ads(bool is_HARD_reward, std::string_view /*refer*/) {
    // Only notes the kind of reward and hides the button. popup_bonus_video() reads the kind later
    // and pays it.
    last_video_reward_type = is_HARD_reward ? TYPE_VIDEO_REWARD::HARD : TYPE_VIDEO_REWARD::SOFT;
    if (btn_video) btn_video->object().set_active(false);
}

bool game_controller::is_video_ready_for_popup() const {
    return btn_video && btn_video->is_running();
}

// Pays the reward noted by the last show_video_ads(): a mix of gold and coins for HARD, coins
// alone otherwise. The balances are written before the popup is loaded, and the home screen is
// refreshed last, when the experience is saved too.
void game_controller::popup_bonus_video() {
    using money = money_controller;
    constexpr float usd = money::BONUS_VIDEO;
    constexpr float experience = usd * money::RATE_USD_EXPERIENCE;
    const bool is_hard = last_video_reward_type == TYPE_VIDEO_REWARD::HARD;
    analytics_v3::log("video", "bonus", is_hard ? "HARD" : "SOFT");

    const std::string title = helper::Capitalize(fmt::format("{} video", string_localized::reward()));
    if (is_hard) {
        // The same split feeds both balances and the popup, so what is shown is what was credited.
        const usd_split us = money::split_hard_soft(usd, 1);
        money::set_balance_HARD(money::balance_HARD() + us.hard);
        money::set_balance_SOFT(money::balance_SOFT() + us.soft);
        receive_GUI_popup::load(title, us.hard, 0, us.soft, 0, experience, usd, us, true);
    } else {
        const double soft = money::RATE_usd_SOFT_currency_with_coin_gain() * usd;
        money::set_balance_SOFT(money::balance_SOFT() + soft);
        receive_GUI_popup::load(title, 0, receive_GUI_popup::no_picture, soft, 0, experience, usd, {}, true);
    }
    // Takes the worth in usd, while the popup above gets the same worth converted to experience
    // points.
    money::save_exp(usd);
    if (home_GUI::Instance) home_GUI::Instance->refresh();
}

Routine game_controller::show_ads_interstitial_delay(float time_delay_seconds) {
    co_await seconds(time_delay_seconds);
    show_ads_interstitial();
}

Routine game_controller::show_ads_banner_async() {
    co_await next_frame();
}

Routine game_controller::show_ads_banner_delay(float time_delay_seconds) {
    co_await seconds(time_delay_seconds);
}

// Clears the home screen down to its base. It needs a HomeManager whose vehicle panel exists,
// since the unlock button is found through the panel's selector.
void game_controller::close_all_GUI() {
    const HomeManager& home = *HomeManager::Instance();
    const Ref<Object> unlock_button = home.vehiclePanel->get<vehicle_selector>()->unlock_btn;
    for (const Ref<Object>& part :
         {home.mapPanel, home.vehiclePanel, unlock_button, home.upgradeCarPanel, home.rank_panel, home.IAPPanel})
        if (part) part->set_active(false);

    // The daily reward is closed only along with a home screen, whose starter button is hidden
    // too.
    if (home_GUI::Instance) {
        if (daily_reward_v2::Instance) daily_reward_v2::Instance->close();
        home_GUI::Instance->show_starter_btn(false);
    }
    badge_sign_manager::refresh_sign(badge_sign::TYPE::ALL);
    level_GUI::close_static();
}

// One prefab serves two cases, with a panel and a component for each. If the player can pay,
// `cpanel` asks for consent and `ae` is passed on; if not, `vpanel` shows the level's name and
// price, and `ae` is dropped. Needs a home_GUI to hang the popup on.
void game_controller::show_ask_popup(std::string_view message, int index, std::string_view levelName, int price,
                                     Sprite bg, vorn_event ae) {
    const Ref<Object> popup =
        resources_controller_v1::load_prefab_CLONE("popup/ask_popup", home_GUI::Instance->object(), false);
    popup->get_or_add<Image>().sprite = std::move(bg);

    // Evaluated once, so the visible panel and the component that is filled always belong
    // together.
    const bool is_affordable = is_enought_money(price);
    helper::get_child(popup, "cpanel")->set_active(is_affordable);
    helper::get_child(popup, "vpanel")->set_active(!is_affordable);
    if (is_affordable) {
        popup->get<ask_popup_v0_1>()->show_message(message, price, std::move(ae));
    } else {
        popup->get<ask_popup>()->SetMess(levelName, price, index);
    }
}

void game_controller::show_removed_ads_popup() {
    // A store may report a purchase long after the player has left the home screen.
    if (!home_GUI::Instance) return;
    resources_controller_v1::load_prefab_CLONE("popup/ads_remove_popup", home_GUI::Instance->object(), false);
}

void game_controller::gift_check_server_time(Ref<home_GUI> g_GUI) {
    // The time is handed over before the gift button is activated, so the button works from the
    // fresh value.
    daily_reward_v2::set_server_time(calendar::now());
    if (g_GUI) g_GUI->active_gift_btn();
}

void game_controller::more_game() {
    App::get().open_link(constants::URL_DEVELOPER_ANDROID);
    analytics_v3::log("more_game");
}

void game_controller::rate() {
    App::get().open_link(constants::URL_STORE_ANDROID());
    // Logs how many races were finished by the time the player chose to rate.
    analytics_v3::log("rate", std::to_string(GameManager::count_play_finish()));
}

void game_controller::like() {
    analytics_v3::log("like");
}

void game_controller::youtube() {
    App::get().open_link(constants::URL_YOUTUBE_CHANNEL);
}

void game_controller::show_parental_gates_popup(std::string_view /*delivery_to_str*/,
                                                const parental_gates_callback& pgc) {
    // Calls back at once, without asking anything; an empty callback is skipped.
    if (pgc) pgc();
}

// The login component is looked up on the controller's own object, so it persists along with it.
Ref<fb> game_controller::social_login() const {
    return get<fb>();
}

double game_controller::coins() const {
    return money_controller::balance_SOFT();
}

} // namespace game
