/*
 * Draws a day cell, passes its claim on, and counts down to the next gift. set_data stores the
 * claim callback and picks the groups to show; a press on the cell's button and the claim after a
 * gift video both reach that callback through CheckInBut. While the callback is empty, a claim
 * does nothing.
 */
#include "home/gift_item.h"

#include "engine/platform/calendar.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/daily_reward_v2.h"

#include <algorithm>

namespace game {
namespace {

constexpr int alternating_day = 4;
constexpr int seconds_per_minute = 60;
constexpr int seconds_per_hour = 60 * seconds_per_minute;
constexpr int seconds_per_day = 24 * seconds_per_hour;

} // namespace

REGISTER_COMPONENT(gift_item);
REGISTER_COMPONENT(tomorrow_wait);

void gift_item::describe(Schema<gift_item>& schema) {
    schema.operation("CheckInBut", &gift_item::CheckInBut);
}

void gift_item::set_data(bool is_received, bool is_available, bool is_tomorrow_wait, const std::string& day_str,
                         const std::string& amount_str, gift_item_event gie,
                         const std::optional<gift_day_data>& gdd_for_4) {
    log::debug("set_data=======");
    _gie = std::move(gie);

    NO_RECEIVE_GROUP().set_active(!is_received);
    RECEIVED_GROUP().set_active(is_received);
    // A received cell hides the parent of both groups, so their own state can stay as it is.
    if (!is_received) {
        WAITING_GROUP().set_active(!is_available);
        AVAILABLE_GROUP().set_active(is_available);
    }
    WAITING_GROUP().find("tomorrow_txt")->set_active(is_tomorrow_wait);
    AVAILABLE_GROUP().find("get_btn")->get<Button>()->on_click.set(*this, [this] { CheckInBut(); });

    object().child(0).get<Text>()->text = day_str;
    const Object& amount = *RECEIVED_GROUP().find("unit_txt");
    amount.get<Text>()->text = amount_str;
    // Day 4 can pay either kind, so its amount label has two children to choose from, the first
    // for coins and the second for gold.
    if (gdd_for_4 && gdd_for_4->day == alternating_day) {
        amount.child(0).set_active(!gdd_for_4->is_hard);
        amount.child(1).set_active(gdd_for_4->is_hard);
    }
}

void gift_item::CheckInBut() {
    // A copy, because a claim redraws the popup and so replaces the callback.
    if (const gift_item_event claim = _gie) claim();
}

void tomorrow_wait::update() {
    const DateTime time = calendar::now();
    const std::optional<DateTime> next_gift = daily_reward_v2::next_gift_time();
    // Without a known next gift, the wait runs to the end of the day: at 22:30:00 it is 86400 -
    // 81000 = 5400 seconds, shown as 1h 30m 0s.
    const double wait = next_gift ? calendar::utc_seconds_of(*next_gift) - calendar::utc_seconds()
                                  : seconds_per_day - time.seconds_since(time.midnight());
    // A gift time that has already passed reads 0h 0m 0s.
    const int left = std::max(static_cast<int>(wait), 0);
    get<Text>()->text = fmt::format("{}h {}m {}s", left / seconds_per_hour,
                                    left % seconds_per_hour / seconds_per_minute, left % seconds_per_minute);
}

} // namespace game
