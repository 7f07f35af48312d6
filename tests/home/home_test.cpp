/*
 * Launches the home screen with a prepared save, drives it with scripted taps and reads the result
 * from live objects, stored settings and the money balances. Most tests go through enter_home,
 * which quits, writes the settings that mark the introductions as seen, adds the test's own set
 * commands and waits a second. Tests about those introductions, or about the first moments of the
 * scene, quit and write their own script instead. The singletons reached through Instance belong
 * to the launch in progress, so they are looked up again after each entry.
 */
#include "core/helper.h"
#include "core/receive_gui_popup.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tree.h"
#include "home/badge_sign.h"
#include "home/daily_reward_v2.h"
#include "home/first_bonus_gui.h"
#include "home/gift_gui.h"
#include "home/home_fixture.h"
#include "home/home_gui.h"
#include "home/home_manager.h"
#include "home/level_gui.h"
#include "home/map_data.h"
#include "home/settings_gui.h"
#include "home/shop_gui.h"
#include "home/vehicle_selector.h"
#include "home/vip_gui.h"
#include "race/tutorial_gui.h"
#include "support/content_counts.h"

namespace game {
namespace {

using Home = HomeTest;

// The fixture's enter_home marks both the tutorial and the welcome gift as seen, so this test
// writes its own script. With the tutorial flag at 0 only the tutorial is found, and at 1 only the
// gift, whose own flag is left unset.
TEST_F(Home, TheTutorialComesBeforeTheWelcomeGiftAndNeverWithIt) {
    for (const bool is_taught : {false, true}) {
        quit();
        // The {:d} turns the bool into 0 or 1, as the int setting needs.
        script(fmt::format("set \"tutorial show\" int {:d}\nwait 1", is_taught));
        EXPECT_EQ(static_cast<bool>(find_of_type<tutorial_GUI>()), !is_taught);
        EXPECT_EQ(static_cast<bool>(find_of_type<first_bonus_GUI>()), is_taught);
    }
}

// Objects are counted 0.1 seconds after the start and again a second later. Temporary copies may
// come and go in between, but one left over would raise the second count. The level popup in
// particular must have no Instance until its tab is tapped.
TEST_F(Home, PopupsCopiedForTheirPicturesAheadOfTimeLeaveNothingBehind) {
    quit();
    // These are the fixture's settings with a shorter wait. The fixture's full second would put
    // the first count after the work that this test watches.
    script("set \"tutorial show\" int 1\nset \"is_first_bonus aa\" int 1\nset is_fist_time_play int 1\nwait 0.1");
    const int before = World::get().object_count();
    script("wait 1");
    EXPECT_EQ(World::get().object_count(), before);
    EXPECT_FALSE(level_GUI::Instance);
    script("tap level_tab\nwait 1");
    EXPECT_TRUE(level_GUI::Instance);
}

// The garage panel is still inactive when its tyre image is read, so the sprite must have been set
// without the panel being opened. Vehicle 3 is owned and selected, and its wheel is the hotrod's.
TEST_F(Home, TheGaragesTyreIsReadyForItsPictureBeforeTheGarageOpens) {
    enter_home("set Car3 int 1\nset SelectedCar int 3");
    const HomeManager& home = *HomeManager::Instance();
    EXPECT_FALSE(home.upgradeCarPanel->is_active());
    EXPECT_EQ(home.vehiclePanel->get<vehicle_selector>()->tired->sprite, Sprite::find("vehicle/hotrod/wheel"));
}

TEST_F(Home, DotsFollowTheirRules) {
    // Only the monster truck, the last, costs more than its cheapest upgrade would.
    std::string only_the_last_vehicle_locked = "set SOFT_CURRENCY_1144 string 50000000000";
    // Vehicles 0 to 5 become owned with their four upgrades at 9, which leaves vehicle 6 as the
    // one still to buy.
    for (int car = 0; car < 6; ++car) {
        only_the_last_vehicle_locked += fmt::format("\nset Car{} int 1", car);
        for (const char* upgrade : {"Engine", "Speed", "Suspension", "Fuel"})
            only_the_last_vehicle_locked += fmt::format("\nset {}{} int 9", upgrade, car);
    }
    // The setup goes to enter_home and may end in taps. The holder is a path for the fixture's
    // has_dot.
    struct Case {
        const char* setup;
        const char* holder;
        bool has_dot;
    };
    // Several rows stand in pairs on either side of a limit: 3999 coins give the garage tab no dot
    // and 4000 do, and 4 finished plays leave the settings button bare where 5 mark it. Others
    // show that opening a tab or tapping the button takes its dot away. Settings given here follow
    // the fixture's own in the script, so "is_fist_time_play" ends at 0 in the row that sets it.
    const Case cases[] = {
        {"set SOFT_CURRENCY_1144 string 3999", "garage_tab", false},
        {"set SOFT_CURRENCY_1144 string 4000", "garage_tab", true},
        {"set SOFT_CURRENCY_1144 string 4000\ntap garage_tab", "garage_tab", false},
        {"set SOFT_CURRENCY_1144 string 900000\nset is_fist_time_play int 0", "garage_tab", false},
        // The locked monster truck's upgrades would be affordable.
        {only_the_last_vehicle_locked.c_str(), "garage_tab", false},
        {"set SOFT_CURRENCY_1144 string 200000\nset last_show_index_vehicle int 2\ntap garage_tab", "unlock_btn", true},
        {"set TAG_USD_SPEND_11234 float 0.9", "map_tab", false},
        {"set TAG_USD_SPEND_11234 float 0.9\ntap garage_tab", "map_tab", true},
        {"set TAG_USD_SPEND_11234 float 0.9", "level_tab", true},
        {"set TAG_USD_SPEND_11234 float 0.9\ntap level_tab\ntap map_tab", "level_tab", false},
        {"set \"count_play_finish PLAY\" int 4", "settings_btn", false},
        {"set \"count_play_finish PLAY\" int 5", "settings_btn", true},
        {"set NO2_amount_444 int 1\nset SOFT_CURRENCY_1144 string 10000\ntap garage_tab", "nitro_btn", true},
        {"set NO2_amount_444 int 1\nset SOFT_CURRENCY_1144 string 10000\ntap garage_tab\ntap nitro_btn", "nitro_btn",
         false},
        {"", "vip_btn_show", false},
        {"tap garage_tab\ntap starter_btn\nkey escape\ntap map_tab", "vip_btn_show", true},
    };
    // Each row enters the home screen anew, so a dot cleared by one row's taps is judged only
    // there. The message prints the setup because several rows share a holder.
    for (const Case& rule : cases) {
        enter_home(rule.setup);
        EXPECT_EQ(has_dot(rule.holder), rule.has_dot) << rule.holder << " after\n" << rule.setup;
    }
}

// At 1.2 both DESERT and FOREST can be had for nothing, yet only the first carries the dot.
// Choosing DESERT makes it owned, so the dot passes to FOREST and still not to SNOW.
TEST_F(Home, OnlyTheFirstFreeMapHasADotAndItMovesOn) {
    enter_home("set TAG_USD_SPEND_11234 float 1.2");
    EXPECT_TRUE(has_dot("map_item: DESERT/dark_img"));
    EXPECT_FALSE(has_dot("map_item: FOREST/dark_img"));
    // Choosing a map leaves the list, so the script closes what opened and goes back before the
    // cards are read again.
    script("tap \"DESERT\"\nkey escape\ntap back_btn\nwait 0.1");
    EXPECT_FALSE(has_dot("map_item: DESERT/dark_img"));
    EXPECT_TRUE(has_dot("map_item: FOREST/dark_img"));
    EXPECT_FALSE(has_dot("map_item: SNOW/dark_img"));
}

// The manager is still asked for its list once the race scene has replaced the home scene. A badge
// that failed to remove itself would stay in list_working after its object had gone. The garage is
// entered first so that its badges take part too.
TEST_F(Home, BadgesLeaveTheRegistryWithTheirScene) {
    enter_garage();
    script("tap \"PLAY\"\nwait 1\nexpect scene Level0");
    EXPECT_THAT(badge_sign_manager::Instance()->list_working, testing::IsEmpty());
}

// The expected number is taken from the content, so a new race needs no change here but does need
// both a card and an entry in levelMoneyList.
TEST_F(Home, TheMapListHasACardAndAPriceForEveryRace) {
    enter_home();
    const int maps = maps_in_content();
    EXPECT_EQ(std::ssize(map_data::Instance->list_data), maps);
    EXPECT_EQ(std::ssize(LevelUnlockMoney::user->levelMoneyList), maps);
    // After one spacer.
    EXPECT_EQ(map_data::Instance->object().find("LevelRoot")->child_count(), maps + 1);
}

// Stored places -1 and 50 lie outside the list and stand for its first and last card, MEADOW and
// VOLCANO, while 2 and 6 are used as they are. The card must keep clear of a tenth of the width on
// both sides: on a screen 1920 wide, it lies between 192 and 1728.
TEST_F(Home, TheMapChosenLastIsWhollyInSight) {
    // The first element names std::pair so that the list's type can be deduced, and the plain
    // braces after it convert to that type.
    for (const auto& [stored, name] : {std::pair{-1, "MEADOW"}, {2, "FOREST"}, {6, "VOLCANO"}, {50, "VOLCANO"}}) {
        enter_home(fmt::format("set last_show_index_map int {}", stored));
        const Rect card = find_named(fmt::format("map_item: {}", name))->screen_rect();
        EXPECT_GT(card.min.x, 0.1f * screen_size().x) << stored;
        EXPECT_LT(card.max.x, 0.9f * screen_size().x) << stored;
    }
}

// A gift's amount is multiplied by the VIP rate and by the double, each applied once, while its
// experience stays the same. One gold at rate 2 and doubled gives 1 * 2 * 2 = 4. The coin rows
// rest on a plain gift of 8000: rate 5 gives 40000 and the double gives 16000. All four rows end
// with usd_spend at 0.08 and 1920 experience.
TEST_F(Home, AGiftIsMultipliedOnceAndItsExperienceNever) {
    struct Case {
        bool is_gold, is_double;
        float vip_rate, gold;
        double coins;
    };
    const Case cases[] = {
        {true, false, 1, 1, 0}, {true, true, 2, 4, 0}, {false, false, 5, 0, 40000}, {false, true, 1, 0, 16000}};
    // The fixture switches the ads off, but the double needs a video to watch. The option is set
    // before enter_home starts the game.
    options.game.house_ads = true;
    for (const Case& gift : cases) {
        enter_home("tap gift_btn");
        if (gift.is_double) {
            // Only a watched video doubles a gift.
            script("wait 1\ntap \"DOUBLE\"");
            // Frames run until the video has earned the double. The limit of 600 keeps the loop
            // from running forever if it never does, and the balance checks then fail.
            for (int frame = 0; !gift_GUI::user->is_double_earned() && frame < 600; ++frame) play().frame();
        }
        // The reward is paid by a direct call, so the row and not the calendar decides its kind
        // and its rate.
        home_GUI::Instance->daily_bonus_user(0.08f, "DAY 1", gift.is_gold, 1, gift.vip_rate);
        // The eight seconds give the counters on screen time to reach the balances before they are
        // compared.
        script("wait 1\ntap receive_GUI/panel/close_btn\nwait 8");
        EXPECT_EQ(money_controller::balance_HARD(), gift.gold);
        EXPECT_EQ(money_controller::balance_SOFT(), gift.coins);
        EXPECT_EQ(money_controller::usd_spend(), 0.08f);
        EXPECT_NEAR(shop_GUI::Instance->golds, gift.gold, 0.01);
        EXPECT_NEAR(shop_GUI::Instance->coins, gift.coins, 0.01);
        EXPECT_NEAR(shop_GUI::Instance->exp, 1920, 0.01);
    }
}

// The steps share one launch and run in this order, each starting from the screen and the balances
// that the last one left. Adding or moving a step can therefore break those after it. After each
// step the three counters must agree with the stored amounts, and the coin label with its short
// format.
TEST_F(Home, EveryRewardAndPaymentEndsWithTheCountersOnTheBalances) {
    struct Step {
        const char* name;
        const char* commands;
    };
    // Level 2, and rich enough for each of these in turn.
    const Step steps[] = {
        {"welcome gift", "tap \"COLLECT\"\nwait 1\ntap receive_GUI/panel/close_btn"},
        {"daily gift", "tap gift_btn\nwait 1\ntap \"CLAIM\"\nwait 1\ntap receive_GUI/panel/close_btn"},
        {"level bonus", "tap level_tab\nwait 1\ntap \"COLLECT\"\nwait 1\ntap receive_GUI/panel/close_btn"},
        {"social reward", "tap map_tab\ntap settings_btn\nwait 1\ntap \"LIKE\"\nwait 1\ntap \"YES\"\nwait 1\n"
                          "tap receive_GUI/panel/close_btn\nwait 1\nkey escape"},
        {"map for coins",
         "tap map_tab\nwait 1\ndrag 1100 400 100 400 0.5\nwait 2\ntap \"CANYON\"\nwait 1\ntap \"UNLOCK\"\nwait 1\n"
         "key escape"},
        {"vehicle", "tap garage_tab\nwait 1\ntap \"PICKUP\"\nwait 1\ntap \"UNLOCK\"\nwait 1\nkey escape"},
        {"upgrades", "tap engine/buy\ntap tyres/buy\ntap suspension/buy\ntap fuel/buy"},
        {"nitro", "set NO2_amount_444 int 1\ntap map_tab\ntap garage_tab\nwait 1\ntap nitro_btn"},
        {"exchange", "tap add_coin\nwait 1\ntap pack_3/buy_btn\nwait 1\ntap receive_GUI/panel/close_btn"},
    };
    // The welcome gift's flag is left out of this script, unlike the fixture's, because the first
    // step collects that gift.
    quit();
    script(R"(set "tutorial show" int 1
              set is_fist_time_play int 1
              set TAG_USD_SPEND_11234 float 0.2
              set SOFT_CURRENCY_1144 string 90000000
              set HARD_CURRENCY_1155 float 100
              wait 1)");
    // The amounts are read before the commands so that the step's effect can be seen afterwards.
    for (const Step& step : steps) {
        const double coins = money_controller::balance_SOFT();
        const float gold = money_controller::balance_HARD();
        const float experience = money_controller::EXP();
        script(fmt::format("{}\nwait 6", step.commands));
        // Counters that already matched would still match after a tap that did nothing, so at
        // least one of the three amounts must have changed for the step to count.
        EXPECT_TRUE(money_controller::balance_SOFT() != coins || money_controller::balance_HARD() != gold ||
                    money_controller::EXP() != experience)
            << step.name << " changed nothing";
        const shop_GUI& counters = *shop_GUI::Instance;
        EXPECT_NEAR(counters.coins, money_controller::balance_SOFT(), 0.01) << step.name;
        EXPECT_NEAR(counters.golds, money_controller::balance_HARD(), 0.01) << step.name;
        EXPECT_NEAR(counters.exp, money_controller::EXP(), 0.01) << step.name;
        EXPECT_EQ(counters.coin_txt->text, helper::format_short_money(money_controller::balance_SOFT())) << step.name;
    }
}

// Each pair puts one dialog in front of another panel and looks at something that the front
// dialog's edge meets. That object must not be seen at all, while a part of the front dialog must
// be. Three aspect ratios are tried, because the edge falls elsewhere on each.
TEST_F(Home, WhatLiesAroundADialogIsHiddenNotDimmedOnEveryShapeOfScreen) {
    using Find = std::function<Ref<Object>()>;
    // The lookups are functions, not references, because the objects exist only once the row's own
    // launch and steps have run.
    const Find heading = [] { return find_named("MAP")->find("heading"); };
    const Find offer_close = [] { return find_of_type<vip_GUI>()->panel->find("close_btn"); };
    struct Case {
        const char* name;
        const char* setup;
        const char* steps;
        /// What the front dialog's edge meets, and something of the front dialog.
        Find beneath, front;
    };
    // The tutorial row's 0 comes after the fixture's 1 in the script and so replaces it.
    const Case cases[] = {
        {"a reward over the level panel", "set TAG_USD_SPEND_11234 float 2", "tap level_tab\n wait 4\n tap \"COLLECT\"",
         [] { return level_GUI::Instance->panel->find("close_btn"); },
         [] { return find_of_type<receive_GUI_popup>()->close_btn; }},
        {"the settings over the gift", "", "tap \"GIFT\"\n wait 1\n tap settings_btn",
         [] { return find_of_type<daily_reward_v2>()->panel; },
         [] { return find_of_type<settings_GUI>()->panel->find("close_btn"); }},
        {"the tutorial over the map panel", "set \"tutorial show\" int 0", "", heading,
         [] { return find_of_type<tutorial_GUI>()->panel->find("play_btn"); }},
        {"an offer over the map panel", "", "tap \"VIP\"", heading, offer_close},
    };
    for (const char* size : {"1920x1080", "1024x768", "2560x1080"}) {
        for (const Case& pair : cases) {
            SCOPED_TRACE(fmt::format("{} at {}", pair.name, size));
            // The size must be in the options before enter_home starts the game again. std::stoi
            // stops at the "x", so "1024x768" gives 1024 here, and the text after the "x" gives
            // 768.
            options.game.width = std::stoi(size);
            options.game.height = std::stoi(std::strchr(size, 'x') + 1);
            enter_home(pair.setup);
            script(fmt::format("{}\n wait 1", pair.steps));
            const Ref<Object> beneath = pair.beneath();
            const Ref<Object> front = pair.front();
            // Both references are followed below, so an object that was not found has to end the
            // test here.
            ASSERT_TRUE(beneath && front);
            EXPECT_TRUE(is_seen(*front));
            EXPECT_FALSE(is_seen(*beneath));
        }
    }
}

// The home screen is entered once, and the popup is reopened by way of the map tab after each
// change of experience. With 0 the bar keeps a visible 0.05. With 0.25 it is half full and 6000 of
// the 12.0K are still needed. With 500 it stops at 1 and the need at 0, not below.
TEST_F(Home, TheLevelPopupIsRedrawnAtEveryOpening) {
    struct Case {
        float experience_usd;
        float bar;
        const char* need;
    };
    const Case cases[] = {{0, 0.05f, "12.0K"}, {0.25f, 0.5f, "6000"}, {500, 1, "0"}};
    enter_home();
    for (const Case& level : cases) {
        money_controller::set_usd_spend(level.experience_usd);
        script(fmt::format("tap map_tab\ntap level_tab\nwait 1\nexpect text \"NEED MORE {}\"", level.need));
        EXPECT_FLOAT_EQ(find_of_type<ScrollBar>()->size, level.bar);
    }
}

// The popup is left at once or after half a second, then opened again without a wait. The gain's
// text must be back at full opacity and scale, not at the values where its interrupted animation
// stopped.
TEST_F(Home, LeavingTheLevelPopupInMidFadeLeavesTheGainReadable) {
    for (const double stay : {0.0, 0.5}) {
        enter_home("set TAG_USD_SPEND_11234 float 0.9");
        script(fmt::format("tap level_tab\nwait {}\ntap map_tab\ntap level_tab", stay));
        const Text& gain = *level_GUI::Instance->percent_txt;
        EXPECT_EQ(gain.color.a, 1);
        EXPECT_EQ(gain.object().local_scale().x, 1);
    }
}

} // namespace
} // namespace game
