/*
 * Runs the OldMenu scene and checks its carousels, lists, upgrades, settings and music. The
 * fixture chooses the scene before the game starts. Tests then either tap through the menu by
 * script or fetch a hidden screen's component, show it and call its methods directly. Outcomes are
 * read from the coin balance and from the stored settings, which link the screens with each other
 * and with the race. Ownership is stored as 3 under keys such as "Car1".
 */
#include "core/money_controller.h"
#include "engine/content/scenes.h"
#include "engine/platform/app.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/legacy/item_select.h"
#include "home/legacy/list_select.h"
#include "home/legacy/menu_tools.h"
#include "home/legacy/settings_menu.h"
#include "home/legacy/upgrade.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;

// What the first entry adds to the balance, so 7 coins stored beforehand become 50007.
constexpr int start_score = 50000;

class OldMenuTest : public GameTest {
protected:
    // The scene has to be set before play() is first called, or the game would start on another
    // one.
    OldMenuTest() {
        options.game.scene = "OldMenu";
        play();
    }

    // An entry loads the scene twice, and this wait carries the test past the second load. A
    // reference taken earlier would point at objects that are about to be destroyed.
    void enter() { play().wait(0.2); }

    /// A screen's component, while the screen is still hidden.
    template <class T>
    T& screen(std::string_view name) {
        // A hidden screen is reached as a child of the active Canvas. This also enters the menu,
        // so each call waits for the scene to settle.
        enter();
        return *find_named("Canvas")->find(name)->get<T>();
    }

    // The frame lets the screen's start-up code run before the test uses it.
    void show(Component& screen) {
        screen.object().set_active(true);
        play().frame();
    }

    static double coins() { return money_controller::balance_SOFT(); }

    // Only looping sources count, so a click or another short sound does not disturb the
    // comparison.
    static std::vector<std::string> playing_loops() {
        std::vector<std::string> clips;
        for (const Ref<AudioSource>& source : find_all_of_type<AudioSource>())
            if (source->loop && source->is_playing()) clips.emplace_back(source->clip.name());
        return clips;
    }
};

// The balance grows by start_score once, on top of the 7 coins already there, and a second visit
// adds nothing.
TEST_F(OldMenuTest, EveryEntryLoadsTheSceneTwiceAndOnlyTheFirstGivesCoins) {
    money_controller::set_balance_SOFT(7);
    enter();
    EXPECT_EQ(coins(), start_score + 7);
    EXPECT_EQ(settings::get_float("EngineVolume"), 0.74f);
    EXPECT_EQ(settings::get_int("Loaded"), 7);

    MenuTools::LoadLevel("OldMenu");
    play().frame();
    // One frame after the load this is the first pass's object. A frame later it is gone, replaced
    // by the second pass, which must still be there after a second: there is no third load.
    const Ref<MenuTools> first_pass = find_of_type<MenuTools>();
    play().frame();
    EXPECT_FALSE(first_pass);
    const Ref<MenuTools> second_pass = find_of_type<MenuTools>();
    play().wait(1);
    EXPECT_TRUE(second_pass);
    EXPECT_EQ(coins(), start_score + 7);
}

// From the 50000 of the first entry, V leads to 100000 and H to 0. H also erases the settings, so
// the next entry counts as a first one again: it gives the coins anew and marks vehicle 0 as
// owned.
TEST_F(OldMenuTest, DebugKeysGiveCoinsAndEraseTheSave) {
    script("set Engine0 int 4\nwait 0.2\nkey v\nexpect text \"100000\"\nkey h\nexpect text \"0\"");
    EXPECT_FALSE(settings::has("Engine0"));

    MenuTools::LoadLevel("OldMenu");
    enter();
    EXPECT_EQ(coins(), start_score);
    EXPECT_EQ(settings::get_int("Car0"), 3);
}

TEST_F(OldMenuTest, ExitQuits) {
    enter();
    play().tap("exit_btn");
    EXPECT_TRUE(App::get().is_quitting());
}

// A tap on the slider lands on its middle, so both the stored volume and the playing source come
// to about 0.5. In the race the menu's loop must have stopped and the level's own begun.
TEST_F(OldMenuTest, TheMusicFollowsItsSliderAndGivesWayToTheRace) {
    enter();
    EXPECT_THAT(playing_loops(), ElementsAre("mainMusic"));
    script("tap \"SETTINGS\"\ntap music/slider\nkey escape");
    EXPECT_NEAR(settings::get_float("MusicVolume"), 0.5f, 0.01f);
    EXPECT_NEAR(find_named("MenuMusic(Clone)")->get<AudioSource>()->volume, 0.5f, 0.01f);

    script("tap \"PLAY\"\ntap \"SELECT\"\ntap \"SELECT\"\ntap \"START\"\nwait 1\nexpect scene Level0");
    EXPECT_THAT(playing_loops(),
                testing::AllOf(testing::Contains("level_music"), testing::Not(testing::Contains("mainMusic"))));
}

// Both menus play a loop of the same name. Exactly one entry in the list shows that the old menu's
// source did not play on beside the new one.
TEST_F(OldMenuTest, TheShopOfferLeadsToTheHomeScreenWithOneMusic) {
    screen<ItemSelect>("map_carousel").shopOffer->set_active(true);
    script("tap \"HOME\"\nwait 1\nexpect scene Home");
    EXPECT_THAT(playing_loops(), ElementsAre("mainMusic"));
}

// Level 1 changes the quality but has no name of its own, so the label stays at "Low". The toggle
// is switched after SetCoinAudio has been called, yet the new value is the one stored, since it is
// read at the end of the frame. The default of -1 tells a stored 0 from no value.
TEST_F(OldMenuTest, SettingsKeepTheLabelForAnUnnamedValueAndStoreAToggleAsTheFrameEnds) {
    auto& menu = screen<SettingsMenu>("settings");
    show(menu);
    menu.SetQualityLevel(1);
    EXPECT_EQ(menu.currentQuality->text, "Low");
    EXPECT_EQ(Screen::get().quality, 1);

    menu.SetCoinAudio();
    menu.coinAudio->set_on(false);
    play().frame();
    EXPECT_EQ(settings::get_int("CoinAudio", -1), 0);
}

// A stored place is brought into the list on opening: of 7 items, 99 opens at 6 and -5 at 0.
// NextCar stops at the last item, and lists of one or no items stay at 0.
TEST_F(OldMenuTest, ACarouselStaysInsideItsList) {
    const struct {
        std::size_t items;
        int stored, opens_at, after_next;
    } cases[] = {{7, 3, 3, 4}, {7, 99, 6, 6}, {7, -5, 0, 1}, {2, 0, 0, 1}, {1, 4, 0, 0}, {0, 1, 0, 0}};
    for (const auto& [items, stored, opens_at, after_next] : cases) {
        SCOPED_TRACE(fmt::format("{} items, stored {}", items, stored));
        auto& carousel = screen<ItemSelect>("vehicle_carousel");
        settings::set_int("CarID", stored);
        // The list is resized while the screen is hidden, so that opening it already works with
        // the new length.
        carousel.itemIcons.resize(items);
        show(carousel);
        EXPECT_EQ(carousel.id, opens_at);

        carousel.NextCar();
        EXPECT_EQ(settings::get_int("CarID"), after_next);
        // An arrow's picture shows only when there is an item on that side. At 6 of 7 the previous
        // one is visible and the next one is not.
        EXPECT_EQ(carousel.prevItemImage->color.a, after_next > 0 ? 1 : 0);
        EXPECT_EQ(carousel.nextItemImage->color.a, after_next + 1 < static_cast<int>(items) ? 1 : 0);
        // No check follows, because the call only has to return, even on an empty list. The scene
        // is then loaded again to give the next row a fresh carousel.
        carousel.Buy();
        MenuTools::LoadLevel("OldMenu");
    }
}

// At the first item PrevCar neither tilts the slide nor plays its sound. Two NextCar calls tilt it
// first one way and then the other, and a second later it rests upright in its place.
TEST_F(OldMenuTest, ACarouselSlidesInTurnsAndNotPastItsEnd) {
    auto& carousel = screen<ItemSelect>("map_carousel");
    show(carousel);
    play().wait(1);
    const Object& slide = *carousel.object().find("stage/current");
    // The remainder brings an angle such as 350 to -10, so its sign tells the direction of the
    // tilt.
    const auto tilt = [&] { return std::remainder(slide.local_angle(), 360.0f); };

    carousel.PrevCar();
    EXPECT_EQ(tilt(), 0);
    EXPECT_FALSE(carousel.audioSource->is_playing());
    carousel.NextCar();
    EXPECT_GT(tilt(), 0);
    EXPECT_TRUE(carousel.audioSource->is_playing());
    carousel.NextCar();
    EXPECT_LT(tilt(), 0);
    play().wait(1);
    EXPECT_EQ(tilt(), 0);
    EXPECT_EQ(slide.local_position().y, 0);
}

// The vehicle's key holds 1, which is not the mark of ownership, so it still has to be bought. One
// coin short opens the offer and takes nothing. The exact price leaves 0 and stores 3. A further
// Buy with the price in hand takes nothing.
TEST_F(OldMenuTest, ACarouselSellsOnceForTheExactPriceAndOnlyTakesItsOwnMarkForOwned) {
    settings::set_int("CarID", 1);
    settings::set_int("Car1", 1);
    auto& carousel = screen<ItemSelect>("vehicle_carousel");
    show(carousel);
    const int price = carousel.itemsPrice[1];

    money_controller::set_balance_SOFT(price - 1);
    carousel.Buy();
    EXPECT_TRUE(carousel.shopOffer->is_active());
    EXPECT_EQ(coins(), price - 1);
    EXPECT_TRUE(carousel.lockIcon->is_active());

    money_controller::set_balance_SOFT(price);
    carousel.Buy();
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(settings::get_int("Car1"), 3);

    money_controller::set_balance_SOFT(price);
    carousel.Buy();
    EXPECT_EQ(coins(), price);
}

// Buy works on the index it is given, even when id points elsewhere, and Select works on id.
TEST_F(OldMenuTest, AListJudgesTheItemItActsOnAndNotTheOneAtTheCentre) {
    const struct {
        const char* screen;
        const char* selected_key;
    } lists[] = {{"map_list", "SelectedLevel"}, {"vehicle_list", "SelectedCar"}};
    for (const auto& [name, selected_key] : lists) {
        SCOPED_TRACE(name);
        auto& list = screen<ListSelect>(name);
        show(list);
        money_controller::set_balance_SOFT(list.priceList[1] + 5);

        list.id = 0;
        // Of these four calls only the last one buys, which the remaining 5 coins show. Buying
        // removes the lock but does not yet select.
        for (const int index : {-1, 7, 6, 1}) list.Buy(index);
        EXPECT_FALSE(settings::has(selected_key));
        EXPECT_EQ(coins(), 5);
        EXPECT_FALSE(list.locks[1]->is_active());

        money_controller::set_balance_SOFT(list.priceList[1]);
        // Item 2 is not owned, so Select does not move on, although the coins would pay for item
        // 1. Buy(1) then finds its item owned, selects it for nothing and opens the next menu.
        list.id = 2;
        list.Select();
        EXPECT_FALSE(list.nextMenu->is_active());
        list.Buy(1);
        EXPECT_EQ(coins(), list.priceList[1]);
        EXPECT_EQ(settings::get_int(selected_key), 1);
        EXPECT_TRUE(list.nextMenu->is_active());
        EXPECT_FALSE(list.currentMenu->is_active());
    }
}

TEST_F(OldMenuTest, ADraggedListComesToRestOnAnEntry) {
    auto& list = screen<ListSelect>("map_list");
    show(list);
    const Vec2 middle = play().locate("meadow/picture");
    const Vec2 pitch = play().locate("desert/picture") - middle;

    // The drag moves the list by 1.6 entries. At release id is still 1, and the list then slides
    // on to the nearest entry, 2, which is the forest.
    play().drag(middle + pitch, middle - pitch * 0.6f, 0.3);
    EXPECT_EQ(list.id, 1);
    play().wait(0.5);
    EXPECT_EQ(list.id, 2);
    EXPECT_NEAR(play().locate("forest/picture").x, middle.x, 0.5f);
}

// Stored 8 is raised to 9, the last level. Stored 9 and 40 cost nothing and stay as they are,
// though 40 is shown as 9. Stored -3 counts as 0 and so becomes 1. The spacing of "Level :" after
// a purchase differs from that of "Level:" on loading, and both are compared exactly.
TEST_F(OldMenuTest, AnUpgradeStaysWithinTheLevelsThatARaceKnows) {
    auto& upgrade = screen<Upgrade>("list_upgrades");
    // Equal prices for all levels make each purchase take exactly the 100 coins that a row starts
    // with.
    upgrade.fuelPrice.assign(10, 100);
    const struct {
        int stored, after;
        const char* level;
        const char* price;
    } cases[] = {{8, 9, "Level : 9 / 9", "Completed"},
                 {9, 9, "Level: 9 / 9", "Completed"},
                 {40, 40, "Level: 9 / 9", "Completed"},
                 {-3, 1, "Level : 1 / 9", "100 $"}};
    for (const auto& [stored, after, level, price] : cases) {
        SCOPED_TRACE(stored);
        settings::set_int("Fuel0", stored);
        money_controller::set_balance_SOFT(100);
        upgrade.LoadUpgrade();
        upgrade.FuelUpgrade();
        EXPECT_EQ(settings::get_int("Fuel0"), after);
        EXPECT_EQ(coins(), after == stored ? 100 : 0);
        EXPECT_EQ(upgrade.FuelTXT->text, level);
        EXPECT_EQ(upgrade.priceFuelTXT->text, price);
    }
}

// Speed is bought for vehicle 0, then the script goes back and chooses vehicle 1, which must
// receive the suspension. With 9999 coins the engine is refused and the balance is kept.
TEST_F(OldMenuTest, UpgradesGoToTheVehicleChosenLast) {
    script(R"(
        set Car1 int 3
        wait 0.2
        tap "PLAY"
        tap "SELECT"
        tap "SELECT"
        tap speed/buy_btn
        tap back_btn
        tap next_btn
        tap "SELECT"
        tap suspension/buy_btn
        expect setting Speed0 1
        expect setting Suspension1 1
        set SOFT_CURRENCY_1144 string 9999
        tap engine/buy_btn
        expect text "NOT ENOUGH COINS"
        expect setting SOFT_CURRENCY_1144 9999
    )");
    EXPECT_FALSE(settings::has("Engine1"));
}

// StartGame is called directly on the hidden screen, with a stored level beyond the last map.
TEST_F(OldMenuTest, AMapThatDoesNotExistGivesWayToTheFirst) {
    settings::set_int("SelectedLevel", 12);
    screen<Upgrade>("list_upgrades").StartGame();
    play().wait(1);
    EXPECT_EQ(active_scene(), "Level0");
}

} // namespace
} // namespace game
