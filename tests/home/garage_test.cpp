/*
 * Plays the garage, its row of vehicle cards, the upgrades and their prices, on several shapes of
 * screen. Under LevelRoot a spacer stands at either end of the cards, so vehicle n has slot n + 1,
 * and the tests keep converting between the two. Stored values are passed to enter_garage or
 * enter_home as script lines, because they have to be in place when the screen reads them. Prices
 * and upgrade levels belong to the selected vehicle, so a test selects one before it reads them.
 */
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tree.h"
#include "home/garage_selector_gui.h"
#include "home/home_fixture.h"
#include "home/home_gui.h"
#include "home/upgrade_car.h"
#include "home/vehicle_selector.h"
#include "support/content_counts.h"

namespace game {
namespace {

using Garage = HomeTest;

TEST_F(Garage, ADragLandsOnTheSameCardOnEveryShapeOfScreen) {
    struct Case {
        int from_slot;
        /// In layout units, to the right.
        float distance;
        double seconds;
        int to_slot;
    };
    // The last vehicle's slot: the first is 1, after a spacer.
    const int last = vehicles_in_content();
    // A drag to the right leads to a lower slot. In one second, 50 units fall back to the same
    // card, 120 and even 700 move one, and 1000 move two. The same 50 units in a tenth of a second
    // are a flick and move one. At the ends, even 1800 units stop at the first or last vehicle and
    // never at a spacer.
    const Case cases[] = {
        {4, 50, 1, 4},          {4, -50, 1, 4},         {4, 120, 1, 3},
        {4, -120, 1, 5},        {4, 700, 1, 3},         {4, -700, 1, 5},
        {4, 1000, 1, 2},        {4, -1000, 1, 6},       {4, 50, 0.1, 3},
        {4, -50, 0.1, 5},       {4, 150, 0.1, 3},       {4, -150, 0.1, 5},
        {1, -50, 0.1, 2},       {1, -120, 1, 2},        {1, 50, 0.1, 1},
        {1, 1800, 1, 1},        {2, 1800, 1, 1},        {last, 50, 0.1, last - 1},
        {last, -50, 0.1, last}, {last, -1800, 1, last}, {last - 1, -1800, 1, last},
    };
    enter_garage();
    for (const char* size : {"1024 768", "1280 720", "2560 1080"}) {
        script(fmt::format("resize {}", size));
        // The scale changes with the size, so it is read after the resize. It turns layout units
        // into the pixels that a drag takes.
        const float scale = Screen::get().layout_scale();
        const Vec2 middle = screen_size() / 2 + Vec2{0, 100 * scale};
        for (const Case& drag : cases) {
            SCOPED_TRACE(fmt::format("{}: {} from {} in {} s", size, drag.distance, drag.from_slot, drag.seconds));
            // The previous drag left another card in the middle, so the starting slot is set each
            // time.
            find_of_type<vehicle_selector>()->show_item_work(drag.from_slot);
            // Half the way lies on either side of the middle: 120 units at a scale of 0.5 run from
            // 30 pixels left of it to 30 right.
            const Vec2 half{drag.distance * scale / 2, 0};
            play().drag(middle - half, middle + half, drag.seconds);
            play().wait(0.5);
            EXPECT_EQ(vehicle_selector::last_show_index(), drag.to_slot);
            EXPECT_EQ(vehicle_selector::selected_vehicle(), drag.to_slot - 1);
            // The right index alone could hide a card that stopped between two places, so its
            // position is checked as well.
            EXPECT_NEAR(find_named("LevelRoot")->child(drag.to_slot).position().x, middle.x, 0.5);
            EXPECT_TRUE(play().can_reach("nitro_btn"));
        }
    }
}

TEST_F(Garage, AStockOfNitroBelowNothingShowsAsNoneAndABoughtOneMakesOne) {
    enter_garage("set NO2_amount_444 int -100\nset SOFT_CURRENCY_1144 string 100000");
    EXPECT_EQ(home_GUI::Instance->NO2_amount_txt->text, "x0");
    script("tap nitro_btn");
    // The purchase counts from none and not from the stored -100, which would give -99.
    EXPECT_EQ(settings::get_int("NO2_amount_444"), 1);
    EXPECT_EQ(home_GUI::Instance->NO2_amount_txt->text, "x1");
}

TEST_F(Garage, HasACardAndAPriceForEveryVehicleThatARaceCanStartWith) {
    enter_garage();
    const garage_selector_GUI& garage = garage_selector_GUI::of_home();
    const std::vector<std::string> vehicles = vehicles_in_content_list();
    // Both counts are asserted, since the loop below indexes the cards and the garage's lines by
    // vehicle and would run past their ends.
    ASSERT_EQ(garage.vehicle_count(), std::ssize(vehicles));
    // Between a spacer at either end.
    const Object& cards = *garage.object().find("LevelRoot");
    ASSERT_EQ(cards.child_count(), std::ssize(vehicles) + 2);
    for (int vehicle = 0; vehicle < std::ssize(vehicles); ++vehicle) {
        SCOPED_TRACE(vehicles[vehicle]);
        // The card in the vehicle's slot shows that vehicle, and the garage's line for it locks and prices that card.
        const Object& card = cards.child(vehicle + 1);
        EXPECT_EQ(card.find("car")->get<Image>()->sprite.path(), vehicles[vehicle] + "/card");
        const garage_selector_GUI::Item& line = garage._item[vehicle];
        // The mask is a direct child of its card and the price text sits three levels below it, so
        // a change to that nesting has to be followed here.
        EXPECT_EQ(line.lockMask->object().parent().get(), &card);
        EXPECT_EQ(line.mapPrice->object().parent()->parent()->parent().get(), &card);
    }
}

/// Where the object's own rectangle is drawn, in screen pixels; empty when it is not drawn.
Rect drawn_rect(const Object& object) {
    // An object that is not drawn has no entry in the list, so a caller has to rule out an empty
    // result before it draws conclusions from it.
    for (const UiItem& item : list_ui())
        if (item.object == &object) return item.place.transform.bounds(item.place.rect);
    return {};
}

TEST_F(Garage, TheNeighboursShowWholeAndClearOfTheButtonsBesideThemOnEveryShapeOfScreen) {
    enter_garage();
    const Object& starter = *home_GUI::Instance->starter_btn;
    // If the button were hidden, its rectangle would be empty and the overlap check below would
    // prove nothing.
    ASSERT_TRUE(starter.is_active_in_scene());
    const Object& cards = *find_named("LevelRoot");
    for (const char* size : {"1024 768", "1280 960", "1280 720", "1920 1080", "2560 1080"}) {
        // Even slots that stop short of the end keep both neighbours off the spacers. With ten
        // vehicles the slots are 2, 4, 6 and 8, and the neighbours 1, 3, 5, 7 and 9.
        for (int slot = 2; slot < cards.child_count() - 2; slot += 2) {
            SCOPED_TRACE(fmt::format("{}, slot {}", size, slot));
            script(fmt::format("resize {}", size));
            find_of_type<vehicle_selector>()->show_item_work(slot);
            play().frame();
            const Rect screen{{}, screen_size()};
            for (const int neighbour : {slot - 1, slot + 1}) {
                // Of an owned vehicle or of a locked one.
                const Object& card = cards.child(neighbour);
                Rect picture = drawn_rect(*card.find("car"));
                if (picture.is_empty()) picture = drawn_rect(*card.find("car (1)"));
                ASSERT_FALSE(picture.is_empty());
                EXPECT_TRUE(screen.contains(picture.min) && screen.contains(picture.max));
                EXPECT_FALSE(picture.overlaps(drawn_rect(starter)));
            }
        }
    }
}

TEST_F(Garage, FlicksInQuickSuccessionEachMoveOneCard) {
    enter_garage();
    const Vec2 middle = screen_size() / 2 + Vec2{0, 100};
    // The flicks start a tenth of a second apart. Four of them from vehicle 0 have to end at
    // vehicle 4, so none may be lost or move two cards.
    for (int flick = 0; flick < 4; ++flick) {
        play().drag(middle, middle - Vec2{40, 0}, 0.05);
        play().wait(0.05);
    }
    EXPECT_EQ(vehicle_selector::selected_vehicle(), 4);
}

TEST_F(Garage, StoredValuesOutOfRangeAreBroughtIntoIt) {
    // The home screen makes the garage's pictures ahead, for the selected vehicle.
    enter_home("set SelectedCar int -1000000");
    EXPECT_EQ(vehicle_selector::selected_vehicle(), 0);

    // Both indexes lie past the end and come back as the last vehicle.
    enter_garage("set last_show_index_vehicle int 99\nset SelectedCar int 98");
    EXPECT_EQ(vehicle_selector::selected_vehicle(), vehicles_in_content() - 1);

    // Upgrade levels are held between 0 and 9, so 15 becomes 9 and -2 becomes 0. The selected
    // level 40 leads to Level0 when the race starts.
    enter_garage("set last_show_index_vehicle int -3\nset Engine0 int 15\nset Speed0 int -2\nset SelectedLevel int 40");
    script(R"(expect setting SelectedCar 0
              expect setting Engine0 9
              expect setting Speed0 0
              expect text "4000"
              tap "PLAY"
              wait 1
              expect scene Level0)");
}

TEST_F(Garage, UpgradePricesKeepTheirSinglePrecisionRounding) {
    // The third price is one single-precision step, 0.001953125, above 30000. A balance of exactly
    // 30000 therefore does not buy it, and the level stays at 2.
    enter_garage("set Engine0 int 2\nset SOFT_CURRENCY_1144 string 30000");
    script("tap engine/buy\nexpect setting Engine0 2");

    const auto& rows = UpgradeCar::Instance()->_item;
    EXPECT_EQ(rows[0].price()[2], 30000.001953125);
    EXPECT_EQ(rows[1].price()[4], 19999.998046875);
    // The reference to the rows stays valid across the change: price() answers for the vehicle
    // selected at the time of the call.
    vehicle_selector::set_selected_vehicle(3);
    EXPECT_EQ(rows[0].price()[0], 20e6);
    vehicle_selector::set_selected_vehicle(5);
    EXPECT_EQ(rows[0].price()[0], 2e10);
}

TEST_F(Garage, OneDotRecommendsTheUpgradeThatKeepsTheCarBalanced) {
    struct Case {
        int engine, wheel, suspension;
        double coins;
        std::string recommended;
    };
    // With levels 4, 2 and 0 the tyres come before the suspension, although that is lower. Equal
    // levels give the engine, and three full ones the fuel. What the coins cannot pay for is
    // passed over: 5000 are too few for the engine but enough for the tyres, and 3999 leave no
    // dot.
    const Case cases[] = {
        {0, 0, 0, 1e6, "engine"}, {4, 2, 0, 1e6, "tyres"},  {4, 4, 3, 1e6, "suspension"}, {4, 4, 4, 1e6, "engine"},
        {9, 9, 9, 1e6, "fuel"},   {0, 0, 0, 5000, "tyres"}, {0, 0, 0, 3999, ""},
    };
    enter_garage();
    for (const Case& car : cases) {
        UpgradeCar::set_current_level(UpgradeCar::Kind::ENGINE, car.engine);
        UpgradeCar::set_current_level(UpgradeCar::Kind::WHEEL, car.wheel);
        UpgradeCar::set_current_level(UpgradeCar::Kind::SUSPENSION, car.suspension);
        money_controller::set_balance_SOFT(car.coins);
        // The levels and coins were set behind the screen's back, so the garage is left and opened
        // again to have its dots worked out anew.
        script("tap map_tab\ntap garage_tab\nwait 0.1");
        // The names are joined, so two dots at once would give something like "enginetyres" and
        // fail.
        std::string dotted;
        for (const std::string row : {"engine", "tyres", "suspension", "fuel"})
            if (has_dot(row + "/buy")) dotted += row;
        EXPECT_EQ(dotted, car.recommended);
    }
}

TEST_F(Garage, VehiclesFromTheSixthOnSkipALevelInTheirPriceAndTheirUpgrades) {
    // The first engine upgrade costs 1e4 times a level's gain. Vehicles 3 and 4 use levels 3 and
    // 4, hence 2000 * 1e4 = 20e6 and 1e4 * 1e4 = 1e8. Vehicle 5 uses level 6, hence 2e6 * 1e4 =
    // 2e10, and vehicle 6 level 7. A card names its price once the player is one level short of
    // it, and otherwise the level: vehicle 4 reads "LEVEL 4" at level 2 and "64.0M" at level 3.
    struct Case {
        float experience_usd;
        int vehicle;
        const char* card;
        double first_engine_upgrade;
    };
    // Levels 2 and 3; the gains of levels 3 to 7 are 2000, 1e4, 1e5, 2e6 and 1e7.
    const Case cases[] = {
        {1.1f, 3, "2.8M", 20e6},    {1.1f, 4, "LEVEL 4", 1e8},  {1.8f, 4, "64.0M", 1e8},
        {1.8f, 5, "LEVEL 6", 2e10}, {1.8f, 6, "LEVEL 7", 1e11},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(fmt::format("vehicle {} at {} usd", row.vehicle, row.experience_usd));
        enter_garage(fmt::format("set TAG_USD_SPEND_11234 float {}", row.experience_usd));
        EXPECT_EQ(garage_selector_GUI::of_home().item(row.vehicle).mapPrice->text, row.card);
        vehicle_selector::set_selected_vehicle(row.vehicle);
        EXPECT_EQ(UpgradeCar::Instance()->_item[0].price()[0], row.first_engine_upgrade);
    }
}

} // namespace
} // namespace game
