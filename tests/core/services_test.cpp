/*
 * Plays the running game through scripts, taps and waits, and checks the services its screens
 * share: rewards and their popup, counters, sounds, video bonuses, notices and the end of a race.
 * A reward changes the stored balance at once, while the counters on screen follow later, so many
 * tests wait before they compare the two. The start scene and the data folder are options that
 * must be set before launch(), and the services are reached through their `Instance` once the game
 * is running.
 */
#include "core/effect_earning.h"
#include "core/effect_earning_controller.h"
#include "core/game_controller.h"
#include "core/helper.h"
#include "core/loading_gui_v1.h"
#include "core/receive_gui_popup.h"
#include "core/share_gui.h"
#include "core/sound_manager.h"
#include "core/version_obj.h"
#include "engine/audio/audio_source.h"
#include "engine/content/scenes.h"
#include "engine/platform/app.h"
#include "engine/render/screen.h"
#include "engine/ui/text.h"
#include "home/iap_v1.h"
#include "home/map_data.h"
#include "home/shop_gui.h"
#include "race/game_manager.h"
#include "race/game_over_gui.h"
#include "support/game_test.h"

namespace game {
namespace {

using money = money_controller;

/// A player who is past the tutorial and the welcome gift.
class ServicesTest : public GameTest {
protected:
    // `more_settings` takes further script lines. They run after the two flags and before the
    // wait, so a test can begin with, say, 50000 coins already stored.
    void launch(const std::string& more_settings = "") {
        script("set \"tutorial show\" int 1\nset \"is_first_bonus aa\" int 1\n" + more_settings + "\nwait 0.5");
    }

    // Goes through a video bonus without watching a video. The first call says which bonus is due;
    // the second takes no argument, pays that bonus and opens the popup, so the order matters.
    static void pay_video_bonus(bool is_gold) {
        game_controller::Instance->show_video_ads(is_gold);
        game_controller::Instance->popup_bonus_video();
    }
    static Ref<receive_GUI_popup> open_popup() { return find_of_type<receive_GUI_popup>(); }

    // The counters keep values of their own and move towards the balances. Four seconds leave time
    // for a popup to close and its sprites to land, after which both must be exactly equal.
    void expect_counters_to_catch_up() {
        play().wait(4);
        EXPECT_EQ(shop_GUI::Instance->coins, money::balance_SOFT());
        EXPECT_EQ(shop_GUI::Instance->golds, money::balance_HARD());
        EXPECT_EQ(shop_GUI::Instance->exp, money::EXP());
    }
};

TEST_F(ServicesTest, ARewardIsCreditedAtOnceFliesWhenClosedAndSurvivesARestart) {
    // A folder on disk lets the settings outlast quit(), and the process id keeps test runs going
    // on at the same time out of each other's folder.
    options.game.data_folder = testing::TempDir() + fmt::format("skarrow-reward-{}", getpid());
    launch();
    pay_video_bonus(true);
    script("wait 1\nexpect text \"Reward Video\"\nexpect text \"2000\"\nexpect setting SOFT_CURRENCY_1144 2000");
    // The balance already holds the 2000, but the counter waits for the popup to close.
    EXPECT_EQ(shop_GUI::Instance->coins, 0);

    play().tap("receive_GUI/panel/close_btn");
    expect_counters_to_catch_up();
    EXPECT_FALSE(open_popup());

    quit();
    play().start();
    // After a restart nothing flies: the counters begin at the stored balances.
    EXPECT_EQ(shop_GUI::Instance->coins, 2000);
    EXPECT_EQ(shop_GUI::Instance->golds, 1);
    EXPECT_EQ(shop_GUI::Instance->exp, 2400);
    quit();
    std::filesystem::remove_all(options.game.data_folder);
}

TEST_F(ServicesTest, EveryRewardReachesTheCountersExactlyOnce) {
    // Each ending finds a gold bonus waiting in an open popup and disturbs it in its own way. The
    // counters must still arrive at the balances, with no amount lost and none counted twice.
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"closed from outside", [] { open_popup()->close_out_side(); }},
        {"collected twice", [] { open_popup()->get_things(), open_popup()->get_things(); }},
        {"replaced", [] { pay_video_bonus(false), open_popup()->get_things(); }},
        {"replaced by gold that has no picture",
         [] { money::purchase_success(money::product_5_usd_vip), open_popup()->get_things(); }},
        {"resized in flight",
         [this] {
             open_popup()->get_things();
             // By now the sprites are on their way, so the targets they fly to move with the new
             // screen size.
             play().wait(0.55);
             Screen::get().size = {2560, 1440};
         }},
        {"left open into a new home screen",
         [this] {
             // The popup has to outlive the change of scene, since it is looked up again
             // afterwards to collect the reward.
             load_scene("Home");
             play().wait(0.2);
             open_popup()->get_things();
         }},
    };
    for (const auto& [name, ending] : endings) {
        SCOPED_TRACE(name);
        launch();
        pay_video_bonus(true);
        play().wait(1);
        ending();
        expect_counters_to_catch_up();
        quit();
    }
}

TEST_F(ServicesTest, AVideoBonusPaysGoldOrCoinsAndAlwaysExperience) {
    // The bonus is worth 0.1 dollars, hence 0.1 * 24000 = 2400 points. As gold it buys 1 for 0.08,
    // and the remaining 0.02 becomes 2000 coins at 100000 to the dollar. As coins the whole 0.1
    // makes 10000.
    const std::tuple<bool, float, double, const char*> kinds[] = {{true, 1, 2000, "2000"}, {false, 0, 10000, "10.0K"}};
    for (const auto& [is_gold, gold, coins, coins_shown] : kinds) {
        launch();
        pay_video_bonus(is_gold);
        EXPECT_EQ(money::balance_HARD(), gold);
        EXPECT_EQ(money::balance_SOFT(), coins);
        EXPECT_EQ(money::EXP(), 2400);
        script(fmt::format("wait 1\nexpect text \"{}\"\nexpect text \"2400\"", coins_shown));
        quit();
    }
}

TEST_F(ServicesTest, ARewardLoadedWhileThePopupClosesStaysOpen) {
    launch();
    money::purchase_success(money::product_50_usd);
    play().wait(1);
    open_popup()->effect_and_close();
    play().frame();
    // The popup is already closing when this second reward arrives. The earlier close must not
    // take the new reward with it, which the tap on its button two seconds later confirms.
    pay_video_bonus(false);
    script("wait 2\ntap \"OK\"");
    expect_counters_to_catch_up();
    // All of this gold is from the purchase, as the video was watched for coins.
    EXPECT_EQ(money::balance_HARD(), 750);
    EXPECT_TRUE(money::is_remove_ads());
}

TEST_F(ServicesTest, TheRewardPopupShowsItsRowsAndPicturesAndSoundsAnEighthOfASecondLater) {
    launch();
    const SoundManager& sound = *SoundManager::Instance;
    // One reward as it is passed to load(), and what should come of it. An index of -1 selects no
    // picture, an empty text means that its row is hidden, and an empty `heard` means silence.
    struct Case {
        float gold;
        int gold_index;
        double coins;
        int coin_index;
        float experience;
        std::array<const char*, 3> amounts;
        Ref<AudioSource> heard;
    };
    const Case cases[] = {
        {62.5f, 0, 0, -1, 0, {"62", "", ""}, sound.gold_shin_low},
        {25, 3, 0, -1, 1200, {"25", "", "1200"}, sound.gold_shin_high},
        {0, -1, 12345, 2, 2400, {"", "12.3K", "2400"}, sound.coin_earning_one},
        {0, -1, 0, -1, 0, {"", "", ""}, {}},
    };
    for (const Case& reward : cases) {
        SCOPED_TRACE(reward.gold_index);
        // Silences what the game or the previous reward left playing, so that a sound heard below
        // belongs to this reward.
        for (const auto& source : find_all_of_type<AudioSource>()) source->stop();
        receive_GUI_popup::load("Reward", reward.gold, reward.gold_index, reward.coins, reward.coin_index,
                                reward.experience, 0.1f, {}, true);
        const receive_GUI_popup& popup = *open_popup();
        const Ref<Text> labels[] = {popup.gold_amount_txt, popup.coin_amount_txt, popup.exp_amount_txt};
        for (std::size_t row = 0; row < std::size(labels); ++row) {
            const bool is_shown = *reward.amounts[row] != 0;
            EXPECT_EQ(labels[row]->object().parent()->is_active(), is_shown) << row;
            if (is_shown) {
                EXPECT_EQ(labels[row]->text, reward.amounts[row]);
            }
        }
        // The index must rise once per picture, which holds because EXPECT_EQ evaluates its
        // arguments once.
        for (int index = 0; const Ref<Object>& picture : popup.list_gold_img)
            EXPECT_EQ(picture->is_active(), index++ == reward.gold_index);
        for (int index = 0; const Ref<Object>& picture : popup.list_coin_shop_img)
            EXPECT_EQ(picture->is_active(), index++ == reward.coin_index);

        const auto is_heard = [&] { return reward.heard && reward.heard->is_playing(); };
        // The two waits end 0.1 and 0.15 seconds after loading, on either side of the delay of
        // 0.125.
        play().wait(0.1);
        EXPECT_FALSE(is_heard());
        play().wait(0.05);
        EXPECT_EQ(is_heard(), bool(reward.heard));
        open_popup()->close_out_side();
        play().wait(1);
    }
}

TEST_F(ServicesTest, ATapOutsideClosesOnlyTheRewardsThatAllowIt) {
    launch();
    // The first popup ignores the tap and is still open when the second round loads a reward that
    // may be closed.
    for (const bool may_close : {false, true}) {
        receive_GUI_popup::load("", 0, -1, 0, -1, 0, 0, {}, may_close);
        play().wait(1);
        play().tap_at({20, 300});
        play().wait(0.2);
        EXPECT_EQ(!open_popup(), may_close);
    }
}

TEST_F(ServicesTest, TheCountersCountInTenthsAndLeaveTheBalancesAlone) {
    launch("set SOFT_CURRENCY_1144 string 50000");
    shop_GUI& counters = *shop_GUI::Instance;
    counters.set_money_text(0, -20000, 0);
    play().wait(0.3);
    EXPECT_GT(counters.coins, 30000);
    EXPECT_LT(counters.coins, 50000);
    // A tenth of 20000 is 2000, so on its way from 50000 to 30000 the counter passes through
    // multiples of 2000.
    EXPECT_EQ(std::fmod(counters.coins, 2000), 0);
    script("wait 0.3\nexpect text \"30.0K\"");
    EXPECT_EQ(counters.coins, 30000);
    EXPECT_EQ(money::balance_SOFT(), 50000);
}

TEST_F(ServicesTest, FlyingSpritesAreReusedOnceTheyHaveArrived) {
    launch();
    const auto fly = [] {
        return effect_earning::spawn_GUI(effect_earning::TYPE::COIN, helper::GUI(), shop_GUI::Instance->icon_coin, 90,
                                         2);
    };
    const Object& pool = *effect_earning_controller::Instance->effect_earning_container;
    EXPECT_FLOAT_EQ(fly(), 0.2f);
    fly();
    // Two flights in the air at once need 62 sprites between them. The third starts after both
    // have landed and must not add to the pool.
    EXPECT_EQ(pool.child_count(), 62);
    play().wait(3);
    fly();
    EXPECT_EQ(pool.child_count(), 62);
    play().wait(3);
    // Three flights of 90 coins make 270. Each amount is spread over many sprites, so the sum may
    // be off by a rounding error.
    EXPECT_NEAR(shop_GUI::Instance->coins, 270, 1e-6);
}

TEST_F(ServicesTest, GoldBuysCoinsOnlyWhileItSuffices) {
    launch("set HARD_CURRENCY_1155 float 11.5");
    ASSERT_TRUE(money::ex_pack_2.exchange(2));
    // The first exchange took 10 of the 11.5 gold. The 1.5 left do not pay for this pack, and a
    // refused exchange must leave both balances as they are.
    EXPECT_FALSE(money::ex_pack_1.exchange(1));
    script("wait 1\nexpect text \"Successful\"\ntap \"OK\"");
    expect_counters_to_catch_up();
    EXPECT_EQ(money::balance_SOFT(), 168000);
    EXPECT_EQ(money::balance_HARD(), 1.5f);
    // Experience is kept as dollars spent in a float, so 10 points come back only approximately.
    EXPECT_NEAR(money::EXP(), 10, 1e-3);
}

TEST_F(ServicesTest, APurchaseGetsNoFurtherThanTheWaitingPage) {
    launch();
    IAP_v1::Instance->BuyProductID(money::product_5_usd);
    // Escape closes the waiting page, and the purchase ends there without any gold being credited.
    script("wait 1\nexpect text \"Contacting Google Play Store.\"\nexpect no-text \"LOADING...\"\nkey escape");
    EXPECT_FALSE(loading_GUI_v1::Instance->is_running());
    EXPECT_EQ(money::balance_HARD(), 0);
}

TEST_F(ServicesTest, AVideoWatchedForAMapPaysAndLeadsOnToTheQuestion) {
    launch();
    const int price = LevelUnlockMoney::user->GetLevelMoney(1);
    // The player is 500 coins short, and the video pays just that. The balance then equals the
    // price, so accepting the question unlocks the map and leaves 0.
    money::set_balance_SOFT(price - 500);
    map_data::Instance->ChooseItem(1);
    script("wait 1\nexpect text \"You still need 500coins\"\ntap video_btn\nwait 4");
    EXPECT_EQ(money::balance_SOFT(), price);
    script("tap accept_btn\nwait 0.1\nexpect setting Level1 1\nexpect setting SOFT_CURRENCY_1144 0");
}

TEST_F(ServicesTest, TheVideoSignKeepsItsBeat) {
    launch();
    const game_controller& app = *game_controller::Instance;
    EXPECT_FALSE(app.is_video_ready_for_popup());
    script("wait 2\ntap video_btn_sign\nwait 1");
    EXPECT_FALSE(app.is_video_ready_for_popup());
    // The flag was still off one second after the tap; 0.6 seconds later the sign can be tapped
    // again, until the loading page gets in its way.
    play().wait(0.6);
    EXPECT_TRUE(play().can_reach("video_btn_sign"));
    loading_GUI_v1::load();
    EXPECT_FALSE(play().can_reach("video_btn_sign"));
}

TEST_F(ServicesTest, ASecondCopyOfAServiceRemovesItself) {
    launch();
    // Held on to so that the last check can tell that the copies went away and the overlay already
    // in use stayed.
    const Ref<Object> overlay = share_GUI::Instance->object();
    EXPECT_FALSE(create_object("copy").add<game_controller>().is_alive());
    EXPECT_FALSE(instantiate(Template::find("service/overlay")).is_alive());
    EXPECT_FALSE(instantiate(Template::find("service/sound")).is_alive());
    EXPECT_EQ(&share_GUI::Instance->object(), overlay.get());
}

TEST_F(ServicesTest, ThePressedButtonClicksAndShrinksUntilReleased) {
    // Unlike launch(), this start leaves the flag of the welcome gift unset, and the button
    // pressed below is one that such a start brings up.
    script("set \"tutorial show\" int 1\nwait 1");
    const Object& button = *find_named("collect_btn");
    play().press("collect_btn");
    // Checked while the button is still held: both the shrinking and the click belong to the
    // press, not to the release.
    EXPECT_EQ(button.local_scale(), Vec3(0.94f, 0.94f, 0.94f));
    EXPECT_TRUE(SoundManager::Instance->click->is_playing());
    play().release("collect_btn");
    EXPECT_EQ(button.local_scale(), Vec3(1, 1, 1));
}

TEST_F(ServicesTest, TheVersionLabelCountsInterstitialsUntilAdsAreRemoved) {
    launch();
    Object& label = create_object("version");
    label.add<Text>();
    label.add<version_txt_obj>();
    play().frame();
    const std::string version = App::get().info.version;
    EXPECT_EQ(label.get<Text>()->text, version + "(0)");
    money::set_is_remove_ads(true);
    // Switching the label off and on makes it write its text anew. With ads removed, the number in
    // brackets is 99.
    label.set_active(false);
    label.set_active(true);
    EXPECT_EQ(label.get<Text>()->text, version + "(99)");
}

TEST_F(ServicesTest, NoticesAreShownInTurn) {
    launch();
    log::notice("First");
    log::notice("Second");
    // The second notice waits for the first to leave: after 1 second the first is up, after 9 the
    // second, and after 17 that one has gone too.
    script("wait 1\nexpect text \"First\"\nwait 8\nexpect text \"Second\"\nwait 8\nexpect no-text \"Second\"");
}

TEST_F(ServicesTest, TheDelayedCrashEndingSparesTheNextRace) {
    options.game.scene = "Level0";
    launch();
    const auto crash = [] {
        GameManager::Instance->isDead = true;
        GameManager::Instance->StartDead();
    };
    crash();
    play().wait(0.6);
    load_scene("Level0");
    play().wait(0.2);
    crash();
    // An ending is due about 1.5 seconds after its crash. By now 2.2 seconds have passed since the
    // first crash, so its ending would already show if it had carried over, while the second crash
    // is only 1.4 seconds old.
    play().wait(1.4);
    EXPECT_FALSE(game_over_GUI::Instance);
    play().wait(0.2);
    EXPECT_TRUE(game_over_GUI::Instance);
    script("wait 1\nexpect text \"DRIVER DOWN\"");
}

TEST_F(ServicesTest, ARaceEndsWithItsCheerOrReasonItsSoundsAndLaterAnInterstitialStep) {
    options.game.scene = "Level0";
    launch();
    const SoundManager& sound = *SoundManager::Instance;
    // The count is static and may not start at 0 here, so the test looks at how far it grows.
    const int interstitials = game_controller::count_interstitial;
    game_controller::Instance->game_over_failed("out of fuel", 0, 0);
    EXPECT_FALSE(sound.level_music->is_playing());
    EXPECT_TRUE(sound.failure->is_playing());
    script("wait 1.9\nexpect text \"OUT OF FUEL\"");
    EXPECT_EQ(game_controller::count_interstitial, interstitials);
    // The step comes between 1.9 and 2.1 seconds after the failure, once the reason has been on
    // screen.
    play().wait(0.2);
    EXPECT_EQ(game_controller::count_interstitial, interstitials + 1);

    load_scene("Level0");
    play().wait(0.5);
    game_controller::Instance->game_over_success(0, 1);
    EXPECT_TRUE(sound.success->is_playing() && sound.win_male->is_playing());
    play().wait(1);
    // Which cheer appears is not fixed, so one of the four is enough.
    EXPECT_THAT(play().texts(), testing::Contains(testing::AnyOf("GREAT!", "WELL DONE!", "GOOD JOB!", "WELL PLAYED!")));
}

TEST_F(ServicesTest, AirTimePaysCoinsAndExperienceOntoTheRacesOwnCounters) {
    options.game.scene = "Level0";
    launch("set SOFT_CURRENCY_1144 string 1000");
    game_controller::Instance->effect_wing_work(false);
    game_controller::Instance->effect_wing_work(true);
    play().wait(3);
    EXPECT_EQ(money::balance_SOFT(), 1240);
    EXPECT_NEAR(money::EXP(), 57.6, 1e-3);
    // The race's counters start from 0 and show what this race has earned, while the balance went
    // from 1000 to 1240. Both gains fit 0.0024 dollars: 240 coins at 100000 and 57.6 points at
    // 24000 to the dollar.
    EXPECT_NEAR(shop_GUI::Instance->coins, 240, 1e-3);
    EXPECT_NEAR(shop_GUI::Instance->exp, 57.6, 1e-3);
}

} // namespace

} // namespace game
