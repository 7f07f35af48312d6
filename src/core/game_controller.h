#pragma once

#include "core/game.h"
#include "engine/render/sprite.h"

namespace game {

class fb;
class home_GUI;

/// Starts the game up and then serves it for the whole run: the video sign, links, race results, air-time rewards and
/// the nitro stock. The first one stays; a later one removes its object.
class game_controller final : public Component {
public:
    enum class TYPE_VIDEO_REWARD { SOFT, HARD };
    using parental_gates_callback = std::function<void()>;

    /// Seconds after an air-time reward before the next of its level.
    static constexpr float WING_TIME_DURATION = 2;

    static inline Ref<game_controller> Instance;
    static inline int count_interstitial = 0;

    Ref<Button> btn_video;
    /// The video sign comes back no sooner than this after it last appeared.
    float beat_time = 2;
    TYPE_VIDEO_REWARD last_video_reward_type = TYPE_VIDEO_REWARD::SOFT;
    float last_time_wing_level_1 = 0;
    float last_time_wing_level_2 = 0;

    static void describe(Schema<game_controller>& schema);
    static Ref<game_controller> instance() { return Instance; }

    void init_btn_video_share();
    void check_video_ads_beat();
    /// Notes the kind of reward wanted and hides the sign. Playing a video is up to the ad placements.
    void show_video_ads(bool is_HARD_reward, std::string_view refer = "");
    bool is_video_ready_for_popup() const;
    /// Pays and shows the reward for a watched video, of the kind last asked for.
    void popup_bonus_video();

    /// Hooks for an ad network. The ads that the game shows come from the placements in home/ instead.
    bool is_video_ready() const { return true; }
    bool is_interstitial_ready() const { return false; }
    void show_ads_interstitial() { ++count_interstitial; }
    Routine show_ads_interstitial_delay(float time_delay_seconds);
    void show_ads_banner(bool /*is_from_close_popup*/) {}
    void hide_ads_banner() {}
    Routine show_ads_banner_async();
    Routine show_ads_banner_delay(float time_delay_seconds);

    /// This and `show_ask_popup` need the home scene.
    void close_all_GUI();
    /// Asks whether to unlock a map, or tells how many coins are missing. Accepting runs `ae`.
    void show_ask_popup(std::string_view message, int index, std::string_view levelName, int price, Sprite bg,
                        vorn_event ae);
    /// Shows nothing outside the home scene.
    void show_removed_ads_popup();
    /// Takes the device's clock for the server's, and refreshes the gift button of `g_GUI`, if any.
    static void gift_check_server_time(Ref<home_GUI> g_GUI);

    void more_game();
    void rate();
    void like();
    void youtube();
    /// There is no gate, so `pgc` runs at once.
    void show_parental_gates_popup(std::string_view delivery_to_str, const parental_gates_callback& pgc);
    Ref<fb> social_login() const;

    double coins() const;
    /// Does nothing: coins are credited through `money_controller`.
    void add_coins(double /*amount*/) {}
    bool is_enought_money(int price_unit) const { return coins() >= price_unit; }

    /// These open the result screen, whose chest pays.
    void game_over_success(float total_run, int stars);
    void game_over_failed(std::string_view reason_failed, float total_run, int stars);

    /// That level's cool-down is running.
    bool is_wing_work_level_1() const { return now() - last_time_wing_level_1 < WING_TIME_DURATION; }
    bool is_wing_work_level_2() const { return now() - last_time_wing_level_2 < WING_TIME_DURATION; }
    /// Pays for air time and starts the cool-down, which is the caller's to respect.
    void effect_wing_work(bool is_level_2);

    /// The nitro stock; a stored stock below nothing reads as none.
    static int NO2_amount();
    static void set_NO2_amount(int amount);
    static int NO2_MAX_AMOUNT();
    static bool NO2_is_MAX() { return NO2_amount() >= NO2_MAX_AMOUNT(); }
    static bool NO2_is_need_buy();
    /// The factor on the next nitro's price, which grows with the stock.
    static double NO2_RATE_INCREASE_PRICE();
    static void NO2_refill_for_VIP();

private:
    void awake() override;
    void start() override;
    void update() override;

    void run_after_race_ads();
    /// Keeps the latest time that the game has seen across runs, so that a clock set back while the game is closed
    /// shortens no wait.
    void remember_latest_time();

    float video_check_time = 0;
    bool is_init_video_ads = false;
    double stored_latest_time_ = 0;
};

} // namespace game
