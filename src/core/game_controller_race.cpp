/*
 * Ends a race, pays for air time and keeps the nitro stock. Both endings open the result screen,
 * swap the level music for a jingle, and start the delayed ads. Air time goes from the cool-down
 * stamp to the coins, the flying icons and then experience. Nitro is one stored number that the
 * limit, the buy hint and the price factor read through `NO2_amount`, together with the player's
 * level.
 */
#include "core/game_controller.h"

#include "core/analytics_v3.h"
#include "core/effect_earning.h"
#include "core/effect_fade_v1.h"
#include "core/helper.h"
#include "core/money_controller.h"
#include "core/sound_manager.h"
#include "engine/platform/text.h"
#include "home/home_gui.h"
#include "home/shop_gui.h"
#include "home/vip_controller.h"
#include "localization/string_localized.h"
#include "race/game_over_gui.h"
#include "race/play_gui.h"

namespace game {
namespace {

constexpr const char* nitro_key = "NO2_amount_444";
constexpr int first_nitro_stock = 3;
constexpr int largest_nitro_stock = 10;
constexpr int vip_nitro_stock = 5;

std::string random_cheer() {
    // Four cheers, but the first comes up 2 times in 5, since `helper::random` favours its lowest
    // number.
    switch (helper::random(1, 4)) {
    case 1: return std::string(string_localized::great_());
    case 2: return fmt::format("{}!", string_localized::well_done());
    case 3: return fmt::format("{}!", string_localized::good_job());
    default: return fmt::format("{}!", string_localized::well_played());
    }
}

void pay_air_time(play_GUI& hud, bool is_level_2) {
    using money = money_controller;
    hud.show_wing_effect(is_level_2);

    const float usd = is_level_2 ? money::AMOUNT_BONUS_FLY_LONG : money::AMOUNT_BONUS_FLY;
    // Taken before `save_exp` below, so a level gained by this reward does not raise its own
    // coins.
    const double coins = usd * money::RATE_usd_SOFT_currency_with_coin_gain();
    money::set_balance_SOFT(money::balance_SOFT() + coins);

    const shop_GUI& counters = *shop_GUI::Instance;
    effect_earning::spawn_GUI(effect_earning::TYPE::COIN, hud.earning_effect_port, counters.icon_coin, coins, usd);
    effect_earning::spawn_GUI(effect_earning::TYPE::EXP, hud.earning_effect_port, counters.icon_exp,
                              usd * money::RATE_USD_EXPERIENCE, usd);
    money::save_exp(usd);
    SoundManager::Instance->play_scale(SoundManager::Instance->coin_earning_one, 2);
}

} // namespace

void game_controller::game_over_success(float /*total_run*/, int stars) {
    game_over_GUI::load(true, to_upper(random_cheer()), stars);
    SoundManager& sound = *SoundManager::Instance;
    sound.stop_level_music();
    sound.play_scale(sound.win_male, 1);
    sound.play_scale(sound.success, 1);
    run_after_race_ads();
    analytics_v3::log("game_over", "success");
}

void game_controller::game_over_failed(std::string_view reason_failed, float /*total_run*/, int stars) {
    game_over_GUI::load(false, to_upper(reason_failed), stars);
    SoundManager& sound = *SoundManager::Instance;
    sound.stop_level_music();
    sound.play_scale(sound.failure, 2);
    run_after_race_ads();
    analytics_v3::log("game_over", "failed", analytics_v3::without_blanks(reason_failed));
}

// Each routine waits out the fade on its own, so neither holds up the other or the caller.
void game_controller::run_after_race_ads() {
    run(show_ads_interstitial_delay(effect_fade_v1::time_duration));
    run(show_ads_banner_delay(effect_fade_v1::time_duration));
}

// The stamp is set even when no race screen exists and nothing is paid. Stamped at second 10, that
// level counts as working until second 12; the other level is untouched.
void game_controller::effect_wing_work(bool is_level_2) {
    (is_level_2 ? last_time_wing_level_2 : last_time_wing_level_1) = now();
    if (play_GUI::Instance) pay_air_time(*play_GUI::Instance, is_level_2);
    analytics_v3::log("play", "effect_wing", is_level_2 ? "True" : "False");
}

int game_controller::NO2_amount() {
    // As with coins, a stock below nothing is damage, not a debt: it reads as none, so it is never spent, and a
    // purchase starts again from nothing.
    const int stock = settings::get_int(nitro_key, first_nitro_stock);
    if (stock >= 0) return stock;
    helper::warn_stored(nitro_key, helper::below_nothing);
    return 0;
}

void game_controller::set_NO2_amount(int amount) {
    settings::set_int(nitro_key, amount);
}

int game_controller::NO2_MAX_AMOUNT() {
    // Level 1 allows 3, level 8 allows 10, and higher levels stay at 10.
    return std::min(money_controller::level_CURRENT().level + 2, largest_nitro_stock);
}

bool game_controller::NO2_is_need_buy() {
    return NO2_amount() < (money_controller::level_CURRENT().level > 1 ? 3 : 2);
}

double game_controller::NO2_RATE_INCREASE_PRICE() {
    // The stock picks a row of the level table: 2 in stock gives a factor of 100, 3 gives 2000.
    // The clamp keeps a large stock inside the table.
    const int row = std::clamp(NO2_amount(), 0, money_controller::AMOUNT_LEVEL - 1);
    return money_controller::list_levels_data[static_cast<std::size_t>(row)].gain_percent;
}

void game_controller::NO2_refill_for_VIP() {
    if (!VIP_controller::is_bought()) return;
    // Only tops up: 2 becomes 5 and logs "3", while 5 or more stays. The level's limit is not
    // applied, so at level 1 the stock can exceed its 3, which is why `NO2_is_MAX` tests with >=.
    if (const std::int64_t missing = std::int64_t{vip_nitro_stock} - NO2_amount(); missing > 0) {
        set_NO2_amount(vip_nitro_stock);
        analytics_v3::log("VIP", "refill_NO2", std::to_string(missing));
    }
    if (home_GUI::Instance) home_GUI::Instance->show_NO2(true);
}

} // namespace game
