/*
 * Keeps coins, gold and experience in the settings and works out the player's level from them.
 * Dollars are the common measure: what is spent or earned adds up as experience, experience picks
 * a row of the level table, and that row's `gain_percent` multiplies the coins a dollar brings.
 * Balances are read from the settings on each call, through guards that replace damaged values.
 * Payments credit the balances first, then load the popup, and save experience last, since that
 * can change the level.
 */
#include "core/money_controller.h"

#include "core/analytics_v3.h"
#include "core/game_controller.h"
#include "core/helper.h"
#include "core/receive_gui_popup.h"
#include "engine/platform/text.h"
#include "home/home_gui.h"
#include "home/shop_gui.h"
#include "localization/string_localized.h"

#include <limits>

namespace game {
namespace {

constexpr const char* remove_ads_key = "REMOVE_ADS_FIELD";
constexpr const char* old_coins_key = "Coins";
constexpr const char* last_view_gain_key = "last_view_gain_percent_179";
constexpr const char* last_level_bonus_key = "last_level_bonus_815";

// Must match the plain gold products at the head of `init_list_products`.
constexpr int gold_product_count = 5;

void warn_unreadable(const char* key) {
    helper::warn_stored(key, "is not a finite number, so its default is used");
}

double stored_double(const char* key, double fallback) {
    // A missing key is a new player, not damage, so it gives the default without a warning.
    if (!settings::has(key)) return fallback;
    const std::optional<double> number = parse_number(settings::get_string(key));
    if (!number) warn_unreadable(key);
    return number.value_or(fallback);
}

// NaN fails the comparison as well, so it ends in the warning and 0 too.
float stored_float(const char* key) {
    const float number = settings::get_float(key);
    // The settings give an infinite number as the largest float.
    if (std::abs(number) < std::numeric_limits<float>::max()) return number;
    warn_unreadable(key);
    return 0;
}

// From row 1 on, the index is the level, which `level_next` relies on. Each third level doubles
// its power of ten: level 2 gains 100, level 3 gains 2000, level 4 gains 10000.
std::vector<level_usd> init_list_levels_data() {
    std::vector<level_usd> rows{level_usd{}};
    for (int level = 1; level < money_controller::AMOUNT_LEVEL; ++level) {
        // Read from text, since a power function need not give the nearest double.
        const double power = *parse_number(fmt::format("1E+{}", level));
        const float request = static_cast<float>(level - 1) * 0.1f + 0.5f;
        // Requests grow by a tenth: 0.5, 0.6, 0.7 for levels 1 to 3. Each is added to the total
        // before it, so totals keep rising, as the binary search in `level_CURRENT` needs.
        rows.push_back({level, level % 3 == 0 ? 2 * power : power, request, rows.back().usd_request_total + request});
    }
    return rows;
}

/// The gold pictures of the reward popup go up with the products' prices, from 1.
int gold_picture(const product_v1& product) {
    // `product_10_usd` stands at index 2 and gets picture 3. The VIP and starter products lie past
    // the searched range and get no picture.
    for (int index = 0; index < gold_product_count; ++index)
        if (money_controller::list_products[static_cast<std::size_t>(index)].id_store == product.id_store)
            return index + 1;
    return receive_GUI_popup::no_picture;
}

/// No purchase takes a balance below nothing, so one that is has been damaged, and is no debt to pay off.
template <typename Number>
Number not_below_nothing(const char* key, Number balance) {
    // The stored value is left alone, but the next payment builds on 0: with -50 stored, a reward
    // of 20 leaves 20.
    if (balance >= 0) return balance;
    helper::warn_stored(key, helper::below_nothing);
    return 0;
}

} // namespace

const std::vector<product_v1> money_controller::list_products = init_list_products();
// Never changed after start-up, so the references that `level_CURRENT` and `level_next` hand out
// stay valid.
const std::vector<level_usd> money_controller::list_levels_data = init_list_levels_data();

std::string usd_split::to_string() const {
    return fmt::format("${}, {} hard, {} soft, ${} hard, ${} soft", general_text(usd), general_text(hard),
                       general_text(soft), general_text(usd_for_hard), general_text(usd_for_soft));
}

std::string level_usd::to_string() const {
    return fmt::format("level {}, gain_percent {}, usd_request {}, usd_request_total {}", level,
                       general_text(gain_percent), general_text(usd_request), general_text(usd_request_total));
}

int money_controller::AMOUNT_COINS_PER_MAP() {
    // Rounds to the nearest, because a float quotient can land just under a whole number: 99.9999
    // must give 100, not 99.
    return static_cast<int>(std::lrint(LEVEL_COLLECT_USD / USD_PER_COIN));
}

int money_controller::MAP_UNLOCK_NOW_PRICE_HARD() {
    return static_cast<int>(MAP_UNLOCK_NOW_PRICE * RATE_USD_HARD_CURRENCY);
}

std::vector<product_v1> money_controller::init_list_products() {
    // The order matters: `gold_picture` takes the first five as gold products with rising prices.
    // Add others after them.
    return {product_2_usd,  product_5_usd,     product_10_usd,       product_20_usd,
            product_50_usd, product_5_usd_vip, product_5_usd_starter};
}

double money_controller::balance_SOFT() {
    // Comes before the read, so that coins under the old key are already in the balance.
    convert_old_coin();
    return not_below_nothing(SOFT_CURRENCY, stored_double(SOFT_CURRENCY, 0));
}

void money_controller::set_balance_SOFT(double coins) {
    // Kept as text without decimals, so any fraction of a coin is rounded away at each write.
    settings::set_string(SOFT_CURRENCY, fixed_text(coins, 0));
}

float money_controller::balance_HARD() {
    return not_below_nothing(HARD_CURRENCY, stored_float(HARD_CURRENCY));
}

void money_controller::set_balance_HARD(float gold) {
    settings::set_float(HARD_CURRENCY, gold);
}

float money_controller::usd_spend() {
    // Negative experience is passed on as it is, unlike a negative balance; `level_CURRENT` copes
    // with it.
    return stored_float(TAG_USD_SPEND);
}

void money_controller::set_usd_spend(float usd) {
    settings::set_float(TAG_USD_SPEND, usd);
}

bool money_controller::is_remove_ads() {
    return settings::get_flag(remove_ads_key);
}

void money_controller::set_is_remove_ads(bool removed) {
    settings::set_flag(remove_ads_key, removed);
}

double money_controller::RATE_usd_SOFT_currency_with_coin_gain() {
    return RATE_USD_SOFT_CURRENCY * level_CURRENT().gain_percent;
}

// `percent_hard` is a fraction, so 0.5 means half. Gold comes in whole pieces, and what is too
// little for another piece goes into coins. If a piece cost $0.2, $1 at 0.5 would give 2 gold for
// $0.4 and leave $0.6 for coins.
usd_split money_controller::split_hard_soft(float amount_usd, float percent_hard) {
    const float part = percent_hard * amount_usd;
    const float hard = std::floor(part / PRICE_USD_1_HARD_CURRENCY());
    const float usd_for_hard = hard * PRICE_USD_1_HARD_CURRENCY();
    const float usd_for_soft = (amount_usd - part) + (part - usd_for_hard);
    // The coins are fixed at the level of this moment; `receive_bundle` pays them as they stand.
    return {amount_usd, usd_for_hard, usd_for_soft, hard, usd_for_soft * RATE_usd_SOFT_currency_with_coin_gain()};
}

void money_controller::save_exp(float new_usd_spend) {
    set_usd_spend(usd_spend() + new_usd_spend);
    // Follows the write, so the shop is updated from the new experience.
    if (shop_GUI::Instance) shop_GUI::Instance->init_or_update_shop();
}

void money_controller::convert_old_coin() {
    if (!settings::has(old_coins_key)) return;
    // A damaged count, which no play could have left, is not carried over as a debt.
    set_balance_SOFT(std::max(settings::get_int(old_coins_key), 0));
    // Without this, each later read of the balance would set it back to the old count. It comes
    // after the write, so the coins are under one key or the other throughout.
    settings::erase(old_coins_key);
}

void money_controller::receive_bundle(std::string_view title, const usd_split& bundle, int gold_picture,
                                      int coin_picture) {
    set_balance_HARD(balance_HARD() + bundle.hard);
    set_balance_SOFT(balance_SOFT() + bundle.soft);
    receive_GUI_popup::load(title, bundle.hard, gold_picture, bundle.soft, coin_picture,
                            bundle.usd * RATE_USD_EXPERIENCE, bundle.usd, bundle, false);
    save_exp(bundle.usd);
}

void money_controller::purchase_success(const product_v1& product_data) {
    // Any product removes the ads, but the event and the popup come with the first purchase only.
    if (!is_remove_ads()) {
        set_is_remove_ads(true);
        analytics_v3::log("remove_ads_by_purchase");
        game_controller::Instance->show_removed_ads_popup();
    }
    const float gold = product_data.amount_HARD();
    const float usd = product_data.amount_usd;
    set_balance_HARD(balance_HARD() + gold);
    receive_GUI_popup::load(helper::Capitalize(string_localized::thank_you()), gold, gold_picture(product_data), 0,
                            receive_GUI_popup::no_picture, usd * RATE_USD_EXPERIENCE, usd, {}, false);
    save_exp(usd);
    // Comes last, when gold, experience and the ad setting are all stored.
    if (home_GUI::Instance) home_GUI::Instance->refresh();
}

const level_usd& money_controller::level_CURRENT() {
    // The search leaves the first row out, so that even negative experience has a level.
    const auto above = std::ranges::upper_bound(list_levels_data.begin() + 1, list_levels_data.end(), usd_spend(), {},
                                                &level_usd::usd_request_total);
    // `above` is the first row that asks for more than the player has, so the row before it is the
    // current one. Experience that exactly equals a level's total has reached that level; past the
    // last total, the last row is returned.
    return *(above - 1);
}

const level_usd& money_controller::level_next() {
    // At the last level this is the last row itself, which keeps the index inside the table.
    return list_levels_data[static_cast<std::size_t>(std::min(level_CURRENT().level + 1, AMOUNT_LEVEL - 1))];
}

float money_controller::current_level_reach_usd() {
    return usd_spend() - level_CURRENT().usd_request_total;
}

float money_controller::current_level_remain_usd() {
    return level_next().usd_request - current_level_reach_usd();
}

float money_controller::current_level_percent() {
    // A fraction, not a percentage. At level 2 with 0.35 beyond its total, level 3 asks for 0.7,
    // so this gives 0.5 and 0.35 remains.
    return current_level_reach_usd() / level_next().usd_request;
}

double money_controller::last_view_gain_percent() {
    return stored_double(last_view_gain_key, 1);
}

void money_controller::set_last_view_gain_percent(double gain) {
    settings::set_string(last_view_gain_key, fixed_text(gain, 0));
}

int money_controller::last_level_bonus() {
    return settings::get_int(last_level_bonus_key);
}

void money_controller::set_last_level_bonus(int level) {
    settings::set_int(last_level_bonus_key, level);
}

int money_controller::amount_bonus_level_up() {
    // A damaged negative mark would otherwise pay for levels below 1.
    const int collected = std::max(last_level_bonus(), 0);
    int gold = 0;
    // Adds up each level since the last one collected: 1 gold for levels 1 to 9, 2 for 10 to 19.
    // From 8 to 11 that is 2 + 2 + 1 = 5. Nothing is marked as collected here; that takes
    // `set_last_level_bonus`.
    for (int level = level_CURRENT().level; level > collected; --level) gold += level / 10 + 1;
    return gold;
}

} // namespace game
