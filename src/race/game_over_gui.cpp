/*
 * Shows the result of a race and pays its reward. `load()` places the popup, stores the outcome,
 * fills in the texts and binds the buttons, then fades the screen in and starts the wait for the
 * chest. The reward is worked out and paid in `open_chest()`, which also brings up the buttons for
 * leaving, so it comes between the result and the next race. Sharing switches the screen to a
 * picture layout and back again when the share reports that it is done.
 */
#include "race/game_over_gui.h"

#include "core/analytics_v3.h"
#include "core/effect_fade_v1.h"
#include "core/effect_popup_show.h"
#include "core/money_controller.h"
#include "core/receive_gui_popup.h"
#include "core/resources_controller_v1.h"
#include "core/share_gui.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/ad_plane_manager.h"
#include "home/game_over_plane.h"
#include "home/share_screenshot.h"
#include "home/shop_gui.h"
#include "home/social_share_gui.h"
#include "home/stars_3.h"
#include "race/game_manager.h"
#include "race/game_play_controller.h"
#include "race/play_gui.h"
#include "race/racing_controller.h"

namespace game {
namespace {

constexpr float chest_delay = 2;
constexpr float ad_silence_seconds = 5;
constexpr float record_factor = 2;
constexpr double video_factor = 2;
constexpr int small_coin_picture = 0;
constexpr int large_coin_picture = 1;

// False as well when no game-over plane is registered, so the reward then stays single.
bool is_double_earned() {
    return GameOverPlane::user && GameOverPlane::user->is_double_earned();
}

} // namespace

REGISTER_COMPONENT(game_over_GUI);

void game_over_GUI::describe(Schema<game_over_GUI>& schema) {
    schema.field("WIN_GROUP", &game_over_GUI::WIN_GROUP);
    schema.field("FAILED_GROUP", &game_over_GUI::FAILED_GROUP);
    schema.field("chest_group", &game_over_GUI::chest_group);
    schema.field("button_container", &game_over_GUI::button_container);
    schema.field("exp_txt", &game_over_GUI::exp_txt);
    schema.field("soft_txt", &game_over_GUI::soft_txt);
    schema.field("message_failed_txt", &game_over_GUI::message_failed_txt);
    schema.field("message_win_txt", &game_over_GUI::message_win_txt);
    schema.field("replay_btn_txt", &game_over_GUI::replay_btn_txt);
    schema.field("distance_txt", &game_over_GUI::distance_txt);
    schema.field("record_txt", &game_over_GUI::record_txt);
    schema.field("home_btn", &game_over_GUI::home_btn);
    schema.field("replay_btn", &game_over_GUI::replay_btn);
    schema.field("next_btn", &game_over_GUI::next_btn);
    schema.field("share_btn", &game_over_GUI::share_btn);
    schema.field("open_chest_btn", &game_over_GUI::open_chest_btn);
    schema.field("stars_3_", &game_over_GUI::stars_3_);
    schema.field("chest_img_failed", &game_over_GUI::chest_img_failed);
    schema.field("chest_img_win", &game_over_GUI::chest_img_win);
    schema.field("coin_icon", &game_over_GUI::coin_icon);
    schema.field("exp_icon", &game_over_GUI::exp_icon);
    schema.field("effect_2_stars", &game_over_GUI::effect_2_stars);
    schema.field("effect_3_stars", &game_over_GUI::effect_3_stars);
    schema.field("shareScreenshot", &game_over_GUI::shareScreenshot);
    schema.field("earnings", &game_over_GUI::earnings);
    schema.field("BgWin", &game_over_GUI::BgWin);
    schema.field("BgFailed", &game_over_GUI::BgFailed);
    schema.field("SearchBox", &game_over_GUI::SearchBox);
    schema.field("close_btn", &game_over_GUI::close_btn);
}

Ref<game_over_GUI> game_over_GUI::load(bool is_win, const std::string& message, int stars,
                                       const std::string& /*share_txt*/) {
    const Ref<Object> placed =
        resources_controller_v1::load_prefab_CLONE("popup/game_over_GUI_popup", share_GUI::Instance->object(), true);
    game_over_GUI& screen = *placed->get<game_over_GUI>();
    screen.is_win = is_win;
    screen.stars = stars;
    // The reason for a loss appears on this screen only; the reward popup gets a friendlier line
    // instead.
    screen.message_for_popup = is_win ? message : "for your good effor";
    // Must come before `bind_buttons()`, which takes its second chest button from the `chest_img`
    // chosen here.
    screen.show_outcome(message);
    screen.bind_buttons();

    effect_fade_v1::init(placed)->show_fade_in_from_new();
    screen.show_chest_with_effect();
    return screen;
}

void game_over_GUI::awake() {
    // `GameManager` finds the screen through this to destroy it when a race starts or is cleared
    // away.
    Instance = this;
}

void game_over_GUI::start() {
    shop_GUI::router_GUI(coin_icon, soft_txt, exp_icon, exp_txt);
}

void game_over_GUI::show_outcome(const std::string& message) {
    WIN_GROUP->set_active(is_win);
    FAILED_GROUP->set_active(!is_win);
    // Exactly two, so the effects for two and three stars do not play together.
    effect_2_stars->set_active(stars == 2);
    effect_3_stars->set_active(stars == GameManager::most_stars);
    message_win_txt->text = message;
    message_failed_txt->text = message;
    message_win_txt->object().set_active(is_win);
    message_failed_txt->object().set_active(!is_win);
    distance_txt->text = fmt::format("{}m", game_play_controller::distance);
    record_txt->object().set_active(game_play_controller::is_new_record);
    stars_3_->set_stars(stars);

    chest_img_win->set_active(is_win);
    chest_img_failed->set_active(!is_win);
    chest_img = is_win ? chest_img_win : chest_img_failed;
    // These have their turn later: the chest after its delay, the buttons once the chest is open,
    // and the last two only in the picture layout.
    for (const Ref<Object>& later : {chest_group, button_container, SearchBox, close_btn}) later->set_active(false);
}

void game_over_GUI::bind_buttons() {
    // Exactly one of the next and replay buttons shows. Next needs a win with a flag still ahead:
    // a win with 2 stars offers it, while a win with 3 or any loss offers replay.
    const bool has_next_flag = is_win && stars < GameManager::most_stars;
    next_btn->object().set_active(has_next_flag);
    replay_btn->object().set_active(!has_next_flag);
    replay_btn_txt->text = is_win ? "AGAIN" : "RETRY";

    // The action and label are kept as bare pointers until the click, so they must be string
    // literals or live as long as the button.
    const auto bind = [this](Button& button, vorn_event act, const char* action, const char* label) {
        button.on_click.set(*this, [act = std::move(act), action, label] {
            act();
            analytics_v3::log("game_over", action, label);
        });
    };
    const auto go_home = [] {
        if (AdPlaneManager::user) AdPlaneManager::user->OpendGoogleAdPlane(ad_silence_seconds);
        racing_controller::Home();
    };
    const auto open = [this] { open_chest(); };
    bind(*home_btn, go_home, "home", "");
    bind(*replay_btn, racing_controller::Replay, "replay", "");
    // Runs the same call as replay and differs only in the logged action. The goal moves on
    // because `GameManager::awake()` reads the stars that the win has stored.
    bind(*next_btn, racing_controller::Replay, "next", "");
    bind(*open_chest_btn, open, "open_chest", "btn");
    // The picture and the button both open the chest, and the label tells the two apart in the
    // log.
    bind(*chest_img->get<Button>(), open, "open_chest", "image");
    share_btn->on_click.set(*this, [this] { shareWork(); });
}

void game_over_GUI::show_chest_with_effect() {
    run(reveal_chest());
}

Routine game_over_GUI::reveal_chest() {
    co_await seconds(chest_delay);
    // A chest opened during the delay must not come back, as `open_chest()` has already hidden its
    // group.
    if (is_chest_open_) co_return;
    chest_group->set_active(true);
    chest_img->set_local_scale(0);
    chest_img->add<effect_popup_show>();
}

void game_over_GUI::open_chest() {
    // Two buttons lead here and either may be pressed twice; the exchange lets the first call
    // through and makes the rest do nothing, so the reward is paid once.
    if (std::exchange(is_chest_open_, true)) return;
    chest_group->set_active(false);
    button_container->set_active(true);

    const bool is_record = game_play_controller::is_new_record;
    // Appended to the stored message, which is sound only because this part runs once for each
    // screen.
    if (is_record) message_for_popup += " (New Record x2)";
    const float base_usd = is_win ? money_controller::WIN_BONUS_USD : money_controller::FAILED_BONUS_USD;
    // The bonus scales with the completed share of the course, and a record doubles it. With a
    // share of 0.5, a record brings the whole base bonus and any other run half of it.
    const float usd = (is_record ? record_factor : 1) * game_play_controller::percent_complete() * base_usd;
    // A lost race gives coins but no experience.
    const float experience = is_win ? usd * money_controller::RATE_USD_EXPERIENCE : 0;
    // The video doubles the coins alone; the experience comes from `usd`, which leaves that factor
    // out.
    const double coins =
        usd * money_controller::RATE_usd_SOFT_currency_with_coin_gain() * (is_double_earned() ? video_factor : 1);

    money_controller::set_balance_SOFT(money_controller::balance_SOFT() + coins);
    receive_GUI_popup::load(message_for_popup, 0, receive_GUI_popup::no_picture, coins,
                            is_win ? large_coin_picture : small_coin_picture, experience, base_usd, std::nullopt, true);
    // Takes the dollar value, not the converted `experience` that the popup shows; passing that
    // one would apply the rate to the wrong figure.
    if (is_win) money_controller::save_exp(usd);
}

void game_over_GUI::shareWork() {
    // Comes before `Share()`, so that the layout is in place when the picture is taken.
    hideForScreenShot();
    // The body, or after a crash what is left of it, in the middle; the record mark, which then fits beside it; and the
    // wheels, which a crash may have thrown far.
    if (const Ref<GameManager> race = GameManager::Instance; race && race->player) {
        // Looked up again because `race->player` was found before any crash. `crash_car_effect()`
        // leaves the visible body on a clone, while the parent of `race->player` is the original,
        // which keeps the wheels.
        const Ref<Object> body = find_with_tag("Car");
        shareScreenshot->centre_in_picture = body;
        shareScreenshot->keep_in_square = {body, record_txt->object(), race->player->parent()};
    }
    // The callback may come after the screen has been destroyed, so it holds a `Ref` and tests it
    // instead of using `this`.
    shareScreenshot->Share(social_share_GUI::GetMessage(), [screen = Ref<game_over_GUI>(this)] {
        if (screen) screen->showForScreenshot();
    });
    // Logged when the player asks to share, whatever becomes of it.
    analytics_v3::log("share", is_win ? "game_overwin" : "game_overlose", "");
}

void game_over_GUI::hideForScreenShot() {
    set_screenshot_layout(true);
}

void game_over_GUI::showForScreenshot() {
    set_screenshot_layout(false);
}

void game_over_GUI::set_screenshot_layout(bool is_for_screenshot) {
    const Ref<Object> hud = play_GUI::Instance->object();
    // One list serves both directions, so a part added here is hidden for the picture and also
    // brought back after it. The HUD belongs to the race, not to this popup, and has to be
    // switched separately.
    for (const Ref<Object>& part : {BgWin, BgFailed, button_container, earnings, hud})
        part->set_active(!is_for_screenshot);
    for (const Ref<Object>& part : {SearchBox, close_btn}) part->set_active(is_for_screenshot);
}

} // namespace game
