#pragma once

#include "core/popup_core.h"
#include "engine/platform/calendar.h"

#include <optional>

namespace game {

/// The daily gift's popup of four day cells, and the record of the days claimed. Missing a day resets nothing.
class daily_reward_v2 final : public popup_core {
public:
    static constexpr const char* DAILY_REWARD_DATA = "DAILY_REWARD_DATA";

    static inline Ref<daily_reward_v2> Instance;
    static constexpr const char* prefab = "popup/gift_GUI";
    /// What counts as today.
    static inline DateTime today_month_year_server;

    Ref<Text> vip_soft_txt;
    Ref<Text> vip_hard_txt;
    /// Its first four children are the day cells.
    Ref<Object> item_container;

    static void describe(Schema<daily_reward_v2>& schema);

    static void load();
    void init();
    void set_item_data();

    static void set_server_time(const DateTime& time) { today_month_year_server = time; }
    /// Today is later than every claim stored, so that no date pays twice, even with the clock moved back and forth.
    static bool is_available();
    static bool is_rewarded() { return !is_available(); }
    /// Records today as claimed.
    static void save_reward();
    /// The number of gifts ever claimed.
    static int total_days();
    static void set_total_days(int days);

    /// These dates read "dd_MM_yyyy".
    static std::string today_month_year();
    static std::string yesterday_month_year();
    /// Empty before the first claim.
    static std::string last_day_month_year();
    /// The last four claims at most, oldest first.
    static std::vector<std::string> get_list_days();
    /// The local midnight that begins the day after the latest claim, when the next gift comes on this clock. None
    /// before the first claim.
    static std::optional<DateTime> next_gift_time();

    static bool is_day_2();
    static bool is_day_3();
    static bool is_day_4_plus();

    /// Writes the record to the developer's log.
    static void test();

private:
    void awake() override { Instance = this; }
    void update() override;
};

} // namespace game
