#include "home/daily_reward_v2.h"

#include "core/analytics_v3.h"
#include "core/game_controller.h"
#include "core/helper.h"
#include "core/money_controller.h"
#include "engine/platform/text.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/gift_item.h"
#include "home/home_gui.h"
#include "home/overlay_popup.h"
#include "home/vip_controller.h"
#include "home/vip_gui.h"
#include "localization/string_localized.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>

namespace game {
namespace {

constexpr const char* total_days_key = "daily_reward_total_days";
/// The last cell serves this day and every later one.
constexpr int last_day = 4;
constexpr double seconds_per_day = 24 * 60 * 60;
/// From a midnight, a time on the next date, however long summer time makes that day.
constexpr double into_next_day = 26 * 60 * 60;

std::string date_text(const DateTime& time) {
    return fmt::format("{:02}_{:02}_{:04}", time.day, time.month, time.year);
}

/// A number that grows with the date.
int date_order(int year, int month, int day) {
    return (year * 100 + month) * 100 + day;
}

/// Of a date written by `date_text`; none for anything else.
std::optional<int> date_order(std::string_view text) {
    constexpr std::string_view shape = "00_00_0000";
    if (text.size() != shape.size()) return std::nullopt;
    for (std::size_t at = 0; at < shape.size(); ++at)
        if (shape[at] == '_' ? text[at] != '_' : !std::isdigit(static_cast<unsigned char>(text[at])))
            return std::nullopt;
    const auto part = [&](std::size_t from, std::size_t length) { return *parse_int(text.substr(from, length)); };
    return date_order(part(6, 4), part(3, 2), part(0, 2));
}

/// The cell that today's gift is in, claimed or not, from 1.
int today_cell() {
    const int claims = static_cast<int>(daily_reward_v2::get_list_days().size());
    return std::min(claims + (daily_reward_v2::is_available() ? 1 : 0), last_day);
}

/// What a cell pays if it is claimed now.
struct Gift {
    gift_day_data record;
    float usd = 0;
    float vip_rate = 1;
};

Gift gift_after(const gift_day_data& last_claim) {
    const float prices[last_day] = {
        money_controller::DAILY_REWARD_PRICE_DAY_1, money_controller::DAILY_REWARD_PRICE_DAY_2,
        money_controller::DAILY_REWARD_PRICE_DAY_3, money_controller::DAILY_REWARD_PRICE_DAY_4_PLUS};
    const int day = last_claim.day;
    const float usd = prices[day - 1];
    const bool is_gold = day == last_day ? !last_claim.is_hard : day % 2 == 1;

    const float member_rate =
        is_gold ? VIP_controller::DAILY_BONUS_HARD_GAIN_PERCENT : VIP_controller::DAILY_BONUS_SOFT_GAIN_PERCENT;
    const float rate = VIP_controller::is_bought() ? member_rate : 1;
    const double amount = is_gold ? usd / money_controller::PRICE_USD_1_HARD_CURRENCY()
                                  : usd * money_controller::RATE_usd_SOFT_currency_with_coin_gain();
    return {{day, amount * rate, is_gold}, usd, rate};
}

std::string label_of(int day) {
    const int days_so_far = daily_reward_v2::total_days();
    const bool counts_on = day == last_day && days_so_far >= last_day;
    const int number = counts_on ? days_so_far + (daily_reward_v2::is_available() ? 1 : 0) : day;
    return fmt::format("{} {}", to_upper(string_localized::day()), number);
}

void claim(const gift_day_data& last_claim, std::string label) {
    if (!daily_reward_v2::is_available()) return;
    // Priced now: another reward may have raised the player level since the cell was drawn.
    Gift gift = gift_after(last_claim);
    gift.record.save();
    home_GUI::Instance->daily_bonus_user(gift.usd, label, gift.record.is_hard, gift.record.day, gift.vip_rate);

    std::ranges::replace(label, ' ', '_');
    analytics_v3::log("gift", label, "");
}

void open_vip_offer() {
    vip_GUI::load(true);
    game_controller::Instance->hide_ads_banner();
    analytics_v3::log("VIP", "gift", "");
}

} // namespace

REGISTER_COMPONENT(daily_reward_v2);

void daily_reward_v2::describe(Schema<daily_reward_v2>& schema) {
    popup_core::describe(schema);
    schema.field("vip_soft_txt", &daily_reward_v2::vip_soft_txt);
    schema.field("vip_hard_txt", &daily_reward_v2::vip_hard_txt);
    schema.field("item_container", &daily_reward_v2::item_container);
}

void daily_reward_v2::load() {
    // A claim comes a second after its video, by when the player may have opened a dialog over the gift. Brought over
    // that dialog, the gift, which has no shade and no close button of its own, would cover the dialog's close button
    // while the dialog's shade covers the home's back button.
    const bool is_under_a_dialog = Instance && Instance->object().is_active() && Instance->has_dialog_above();
    daily_reward_v2& popup = overlay_popup<daily_reward_v2>(prefab);
    popup.init();
    popup.set_item_data();
    if (!is_under_a_dialog) popup.show(true);
}

void daily_reward_v2::update() {
    // The overlay outlives the home scene, and the tutorial can start a race over this popup.
    if (!home_GUI::Instance) return close();
    // The countdown has run out with the popup open: the next gift is here.
    const std::optional<DateTime> next = next_gift_time();
    if (!is_available() && next && calendar::utc_seconds() >= calendar::utc_seconds_of(*next)) {
        game_controller::gift_check_server_time(home_GUI::Instance);
        set_item_data();
    }
}

void daily_reward_v2::init() {
    const std::string coin_gain = "X" + shown_general(VIP_controller::DAILY_BONUS_SOFT_GAIN_PERCENT);
    vip_soft_txt->text = coin_gain;
    vip_hard_txt->text = "X" + shown_general(VIP_controller::DAILY_BONUS_HARD_GAIN_PERCENT);

    const bool is_member = VIP_controller::is_bought();
    for (Object* child : object().children()) {
        if (child->name == "vip_img") child->set_active(is_member);
        if (child->name != "vip_btn") continue;
        child->set_active(!is_member);
        child->find("Text")->get<Text>()->text = "Get " + coin_gain;
        child->get<Button>()->on_click.set(*this, open_vip_offer);
    }
}

void daily_reward_v2::set_item_data() {
    const bool is_open = is_available();
    const int today = today_cell();
    for (int day = 1; day <= last_day; ++day) {
        gift_day_data last_claim{day};
        last_claim.load();

        const bool is_received = is_open ? day < today : day <= today;
        const double amount = is_open && !is_received ? gift_after(last_claim).record.data : last_claim.data;
        const std::string label = label_of(day);
        item_container->child(day - 1).get_or_add<gift_item>().set_data(
            is_received, is_open && day == today, !is_open && day == today + 1, label,
            helper::format_short_money(amount, 1), [last_claim, label] { claim(last_claim, label); },
            day == last_day ? std::optional(last_claim) : std::nullopt);
    }
    object().find("tomorrow_txt")->set_active(!is_open && today == last_day);
}

bool daily_reward_v2::is_available() {
    // A date pays once, and a clock set back pays nothing until it is past the last claim again.
    const DateTime& today = today_month_year_server;
    const int today_order = date_order(today.year, today.month, today.day);
    return std::ranges::none_of(get_list_days(), [today_order](const std::string& day) {
        const std::optional<int> claimed = date_order(day);
        return claimed && *claimed >= today_order;
    });
}

void daily_reward_v2::save_reward() {
    std::vector<std::string> days = get_list_days();
    days.push_back(today_month_year());
    if (std::ssize(days) > last_day) days.erase(days.begin(), days.end() - last_day);
    settings::set_string(DAILY_REWARD_DATA, fmt::format("{}", fmt::join(days, "|")));
    set_total_days(total_days() + 1);
}

int daily_reward_v2::total_days() {
    return settings::get_int(total_days_key);
}

void daily_reward_v2::set_total_days(int days) {
    settings::set_int(total_days_key, days);
}

std::string daily_reward_v2::today_month_year() {
    return date_text(today_month_year_server);
}

std::string daily_reward_v2::yesterday_month_year() {
    return date_text(today_month_year_server.plus_seconds(-seconds_per_day));
}

std::string daily_reward_v2::last_day_month_year() {
    const std::vector<std::string> days = get_list_days();
    return days.empty() ? "" : days.back();
}

std::vector<std::string> daily_reward_v2::get_list_days() {
    std::vector<std::string> days;
    std::istringstream stored(settings::get_string(DAILY_REWARD_DATA));
    for (std::string day; std::getline(stored, day, '|');) days.push_back(day);
    return days;
}

std::optional<DateTime> daily_reward_v2::next_gift_time() {
    std::optional<int> latest;
    for (const std::string& day : get_list_days())
        if (const std::optional<int> order = date_order(day); order && (!latest || *order > *latest)) latest = order;
    if (!latest) return std::nullopt;
    const DateTime claimed{*latest / 10000, *latest / 100 % 100, *latest % 100};
    return calendar::local_time(calendar::utc_seconds_of(claimed) + into_next_day).midnight();
}

bool daily_reward_v2::is_day_2() {
    return today_cell() == 2;
}

bool daily_reward_v2::is_day_3() {
    return today_cell() == 3;
}

bool daily_reward_v2::is_day_4_plus() {
    return today_cell() == last_day;
}

void daily_reward_v2::test() {
    helper::LOG_EDITOR("today " + today_month_year());
    helper::LOG_EDITOR(is_available() ? "is available True" : "is available False");
    helper::LOG_EDITOR("store: " + settings::get_string(DAILY_REWARD_DATA));
}

} // namespace game
