/*
 * Pins down the keys, types and text forms under which the game stores its settings. Table rows go
 * through check() one after another in a running game: some store a value and ask the game what it
 * makes of it, others let the game act and then look at the key. What a row changes stays in place
 * for the rows after it. At the end the game is started again in the old menu, which has keys of
 * its own.
 */
#include "core/device.h"
#include "core/fb.h"
#include "core/game_controller.h"
#include "core/sound_manager.h"
#include "engine/platform/calendar.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/daily_reward_v2.h"
#include "home/first_bonus_gui.h"
#include "home/gift_day_data.h"
#include "home/home_fixture.h"
#include "home/home_manager.h"
#include "home/legacy/item_select.h"
#include "home/legacy/settings_menu.h"
#include "home/legacy/upgrade.h"
#include "home/map_data.h"
#include "home/map_item_gui.h"
#include "home/map_selector.h"
#include "home/new_time_out.h"
#include "home/settings_gui.h"
#include "home/starter_controller.h"
#include "home/time_out.h"
#include "home/upgrade_car.h"
#include "home/vehicle_selector.h"
#include "home/vip_controller.h"
#include "localization/string_localized.h"
#include "race/game_manager.h"
#include "race/tutorial_gui.h"

#include <fmt/ranges.h>

#include <variant>

namespace game {
namespace {

/// What players' devices hold. A key spelled differently here loses their progress on an update.
struct StoredKey {
    // Spelled out here and not taken from the game's constants, so that renaming a constant's text
    // makes the test fail.
    const char* key;
    /// Either a value stored under the key, as an earlier run left it...
    std::variant<std::monostate, int, float, std::string> stored;
    /// ...and what the game then makes of it, as text;
    std::function<std::string()> reads;
    /// or something that the game does, after which the key holds `value`; with neither, the game's start writes it.
    std::function<void()> writes;
    // For a row with `reads` this is the text it returns, otherwise the stored value as text.
    std::string value;
};

std::string yes_no(bool is_yes) {
    return is_yes ? "yes" : "no";
}

class StoredKeys : public HomeTest {
protected:
    /// Each row in turn, in the game as it is.
    void check(const std::vector<StoredKey>& rows) {
        for (const StoredKey& row : rows) {
            SCOPED_TRACE(row.key);
            if (row.reads) {
                // The type held in the row picks the setter, so 350 is stored as an int and 0.0f
                // as a float. The types must match those the game stores; std::monostate fits no
                // branch and stores nothing.
                std::visit(
                    [&]<class T>(const T& value) {
                        if constexpr (std::is_same_v<T, int>) settings::set_int(row.key, value);
                        if constexpr (std::is_same_v<T, float>) settings::set_float(row.key, value);
                        if constexpr (std::is_same_v<T, std::string>) settings::set_string(row.key, value);
                    },
                    row.stored);
                EXPECT_EQ(row.reads(), row.value);
            } else {
                if (row.writes) {
                    // Without this, a value left by the start or by an earlier row could pass for
                    // the one that `writes` should store. Rows without `writes` are not erased, as
                    // their value is already there.
                    settings::erase(row.key);
                    row.writes();
                }
                EXPECT_EQ(settings::as_text(row.key), row.value);
            }
        }
    }

    static map_data& maps() { return *HomeManager::Instance()->mapPanel->get<map_data>(); }

    /// Accepts a social ask of the settings popup, and collects its reward.
    void accept_social_ask(const std::string& button) {
        // The steps end with the settings popup closed, so the next ask can begin at the settings
        // button again.
        script(fmt::format("tap settings_btn\nwait 1\ntap {}\nwait 1\ntap accept_btn\nwait 1\n"
                           "tap receive_GUI/panel/close_btn\nwait 1\nkey escape\nwait 1",
                           button));
    }

    /// The cooldown ring of the shop's coin video.
    TimeOut& coin_video_timer() {
        // The timer is looked for once the shop has been opened, and it is told apart from other
        // timers by its tag.
        script("tap add_coin\nwait 1");
        for (const Ref<TimeOut>& timer : find_all_of_type<TimeOut>())
            if (timer->timeTag == "shop_coin_video") return *timer;
        throw Error("the shop has no coin video");
    }

    // The timer is fetched first because opening the shop takes a while. The clock is set right
    // before CreatTime() stores the moment, so its parts come out exactly as in `time`.
    void start_countdown_at(const DateTime& time) {
        TimeOut& timer = coin_video_timer();
        calendar::simulate(time);
        timer.CreatTime();
    }

    // Switches on a screen of the old menu by its name under the canvas and lets a frame pass, so
    // that the screen has had its start before the caller works with its component.
    template <class T>
    T& old_screen(std::string_view name) {
        Object& screen = *find_named("Canvas")->find(name);
        screen.set_active(true);
        play().frame();
        return *screen.get<T>();
    }
};

TEST_F(StoredKeys, EveryKeyKeepsTheNameThatPlayersHaveStored) {
    // All the parts that get stored differ from one another, so a month swapped with a day, or a
    // minute with a second, is noticed.
    const DateTime countdown_start{2026, 3, 14, 9, 26, 53};
    enter_home();
    // The order of the rows matters. The row for the old coin count finds the 1234 coins of the
    // first row and must still read 350, since the old count replaces the newer one.
    check({
        {"SOFT_CURRENCY_1144", {}, {}, [] { money_controller::set_balance_SOFT(1234); }, "1234"},
        {"HARD_CURRENCY_1155", 7.5f, [] { return fmt::format("{}", money_controller::balance_HARD()); }, {}, "7.5"},
        {"TAG_USD_SPEND_11234", 0.5f, [] { return std::to_string(money_controller::level_CURRENT().level); }, {}, "1"},
        {"REMOVE_ADS_FIELD", 1, [] { return yes_no(money_controller::is_remove_ads()); }, {}, "yes"},
        {"Coins", 350, [] { return fmt::format("{}", money_controller::balance_SOFT()); }, {}, "350"},
        {"last_view_gain_percent_179",
         std::string("100"),
         [] { return fmt::format("{}", money_controller::last_view_gain_percent()); },
         {},
         "100"},
        {"last_level_bonus_815", 5, [] { return std::to_string(money_controller::last_level_bonus()); }, {}, "5"},
        {"NO2_amount_444", 6, [] { return std::to_string(game_controller::NO2_amount()); }, {}, "6"},
        {"FB_USER_ID", std::string("8127"), [] { return fb::user_id(); }, {}, "8127"},
        {"DEVICE_ID", 4411, [] { return std::to_string(device::ID()); }, {}, "4411"},
        // The home screen has stored both as on.
        {"MusicVolume", 0.0f, [] { return yes_no(SoundManager::is_music_on()); }, {}, "no"},
        {"EngineVolume", 0.0f, [] { return yes_no(SoundManager::is_sound_on()); }, {}, "no"},
        {"level_stars2", 2, [] { return std::to_string(GameManager::get_level_stars(2)); }, {}, "2"},
        {"count_play_finish PLAY", 4, [] { return std::to_string(GameManager::count_play_finish()); }, {}, "4"},
        {"is_fist_time_win WIN", 1, [] { return yes_no(GameManager::is_fist_time_win()); }, {}, "yes"},
        {"BestDistance3",
         321,
         [] {
             // Reads the stored distances into the map entries again; without it the label would
             // still show what was loaded before the row stored 321.
             maps().LoadItemInfor();
             return maps().list_data.at(3).view->best_score_txt->text;
         },
         {},
         "321m"},
        {"tutorial show", 1, [] { return yes_no(tutorial_GUI::is_show()); }, {}, "yes"},
        {"Level4", 1, [] { return yes_no(maps().list_data.at(4).is_lock()); }, {}, "no"},
        {"SelectedLevel", 5, [] { return std::to_string(GameManager::selected_level()); }, {}, "5"},
        {"last_show_index_map", 3, [] { return std::to_string(map_selector::last_show_index()); }, {}, "3"},
        {"Car5", 1, [] { return yes_no(vehicle_selector::is_lock(5)); }, {}, "no"},
        {"SelectedCar", 2, [] { return std::to_string(vehicle_selector::selected_vehicle()); }, {}, "2"},
        {"last_show_index_vehicle", 4, [] { return std::to_string(vehicle_selector::last_show_index()); }, {}, "4"},
        {"is_first_bonus aa", 1, [] { return yes_no(first_bonus_GUI::is_first_bonus()); }, {}, "yes"},
        {"rate & reviewssocial_mark", 1, [] { return yes_no(settings_GUI::rate_sm.is_reward()); }, {}, "yes"},
        {"like facebook pagesocial_mark", {}, {}, [this] { accept_social_ask("like_btn"); }, "1"},
        {"Subscribe youtube channelsocial_mark", {}, {}, [this] { accept_social_ask("subscribe_btn"); }, "1"},
        {"explore more gamesocial_mark", {}, {}, [this] { accept_social_ask("more_games_btn"); }, "1"},
        {"Engine3",
         5,
         [] {
             // The number at the end of the key is that of the vehicle. This choice also serves
             // the three rows after it, whose current_level() is not told which vehicle is meant
             // and would otherwise look at vehicle 2, selected further up.
             vehicle_selector::set_selected_vehicle(3);
             return std::to_string(UpgradeCar::current_level(UpgradeCar::Kind::ENGINE));
         },
         {},
         "5"},
        {"Speed3", 6, [] { return std::to_string(UpgradeCar::current_level(UpgradeCar::Kind::WHEEL)); }, {}, "6"},
        {"Suspension3",
         7,
         [] { return std::to_string(UpgradeCar::current_level(UpgradeCar::Kind::SUSPENSION)); },
         {},
         "7"},
        {"Fuel3", 8, [] { return std::to_string(UpgradeCar::current_level(UpgradeCar::Kind::FUEL)); }, {}, "8"},
        // Stored the other way round: 1 once a race has been started.
        {"is_fist_time_play", 1, [] { return yes_no(UpgradeCar::is_fist_time_play()); }, {}, "no"},
        {"DAILY_REWARD_DATA",
         std::string("01_06_2026|02_06_2026"),
         [] { return fmt::format("{}", fmt::join(daily_reward_v2::get_list_days(), "|")); },
         {},
         "01_06_2026|02_06_2026"},
        {"daily_reward_total_days", 9, [] { return std::to_string(daily_reward_v2::total_days()); }, {}, "9"},
        {"2gift_day_data data",
         std::string("8800"),
         [] {
             // The day forms the start of the key, so day 2 loads what is stored under
             // "2gift_day_data data". The amount is stored as text and read as a number.
             gift_day_data record{.day = 2};
             record.load();
             return fmt::format("{}", record.data);
         },
         {},
         "8800"},
        {"3gift_day_data is_hard",
         1,
         [] {
             gift_day_data record{.day = 3};
             record.load();
             return yes_no(record.is_hard);
         },
         {},
         "yes"},
        {"vip_bought", 1, [] { return yes_no(VIP_controller::is_bought()); }, {}, "yes"},
        {"is_fist_time_view VIP", 1, [] { return yes_no(VIP_controller::is_fist_time_view()); }, {}, "yes"},
        {"starter_bought", 1, [] { return yes_no(starter_controller::is_bought()); }, {}, "yes"},
        {"is_fist_time_view Starter", 1, [] { return yes_no(starter_controller::is_fist_time_view()); }, {}, "yes"},
        {"mouthshop_coin_video", {}, {}, [&] { start_countdown_at(countdown_start); }, "3"},
        {"dayshop_coin_video", {}, {}, [&] { start_countdown_at(countdown_start); }, "14"},
        {"hourshop_coin_video", {}, {}, [&] { start_countdown_at(countdown_start); }, "9"},
        {"minuteshop_coin_video", {}, {}, [&] { start_countdown_at(countdown_start); }, "26"},
        {"secondshop_coin_video", {}, {}, [&] { start_countdown_at(countdown_start); }, "53"},
        {"curShowTimeshop_coin_video",
         {},
         {},
         [this] {
             TimeOut& timer = coin_video_timer();
             // The ring is emptied before AbleBut() runs, and the key is expected to hold 1 after
             // both calls.
             timer.SetFillAmount(0);
             timer.AbleBut();
         },
         "1"},
        {"startTime",
         12.5f,
         [] {
             Object& widget = create_object("video_ring");
             // The widget is switched off while it is put together, so that the ring does not
             // start before its image is set. Switching it on lets the ring start and take up the
             // stored 12.5.
             widget.set_active(false);
             NewTimeOut& ring = widget.add<NewTimeOut>();
             ring.timeImage = widget.add<Image>();
             widget.set_active(true);
             // Copied out first, because `ring` no longer exists once the widget is destroyed.
             const float start = ring.startTime;
             destroy(widget);
             return fmt::format("{}", start);
         },
         {},
         "12.5"},
        {"SETTING_LANGUAGE",
         std::string("German"),
         [] {
             // Has to run after the value is stored, for the selected language to take it up.
             string_localized::LANGUAGE_INIT();
             return string_localized::language_selected;
         },
         {},
         "German"},
    });

    // The start scene is taken from the options when the game starts, so the running game has to
    // end first. The short wait then starts it in the old menu and gives it time to write its
    // keys.
    quit();
    options.game.scene = "OldMenu";
    play().wait(0.2);
    // The four rows without an action stand first, so they see what the start wrote before the
    // rows below begin to change things on the old screens.
    check({
        {"FirstRun", {}, {}, {}, "True"},
        {"Loaded", {}, {}, {}, "7"},
        {"ShowDistance", {}, {}, {}, "3"},
        {"CoinAudio", {}, {}, {}, "3"},
        {"Resolution", {}, {}, [this] { old_screen<SettingsMenu>("settings").SetResolution(1); }, "1"},
        {"Quality", {}, {}, [this] { old_screen<SettingsMenu>("settings").SetQualityLevel(5); }, "5"},
        {"LevelID", {}, {}, [this] { old_screen<ItemSelect>("map_carousel").NextCar(); }, "1"},
        {"CarID", {}, {}, [this] { old_screen<ItemSelect>("vehicle_carousel").NextCar(); }, "1"},
        {"Assistance",
         {},
         {},
         [this] {
             Upgrade& upgrade = old_screen<Upgrade>("list_upgrades");
             // The toggle is set before SetControll() is called, and one more frame passes before
             // the key is looked at.
             upgrade.ControllAsist->set_on(true);
             upgrade.SetControll();
             play().frame();
         },
         "3"},
    });
}

} // namespace
} // namespace game
