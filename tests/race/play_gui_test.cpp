/*
 * Checks what the player sees and presses during a race: pedals, keys, nitro, the fuel bar,
 * messages, rewards in flight and the pause dialog. Tests send input by script or call the HUD's
 * effects directly, let frames pass, and then read the texts shown, the car's input or the drawn
 * rectangles. The helpers walk list_ui() to find what covers what, and where a message really
 * shows. Some tests watch the screen's counters instead, to see that nothing is made only when it
 * first appears.
 */
#include "race/race_test.h"

#include "core/effect_coins_text.h"
#include "core/effect_earning.h"
#include "core/game_controller.h"
#include "core/money_controller.h"
#include "engine/render/screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tree.h"
#include "home/shop_gui.h"
#include "race/car_controller.h"
#include "race/goals_obj.h"
#include "race/pause_gui.h"
#include "race/play_gui.h"

#include <set>

namespace game {
namespace {

using HudTest = RaceTest;

TEST_F(HudTest, ThePedalStillHeldTakesOver) {
    race();
    // The pedal pressed last decides, 1 for gas and -1 for brake. Letting go of the other changes
    // nothing, and 0 comes back only when neither is held. Each step builds on those before it, so
    // their order matters.
    const std::pair<const char*, float> steps[] = {
        {"press gas_btn", 1}, {"press brake_btn", -1},  {"release gas_btn", -1},
        {"press gas_btn", 1}, {"release brake_btn", 1}, {"release gas_btn", 0},
    };
    for (const auto& [command, input] : steps) {
        script(command);
        EXPECT_EQ(CarController::Instance->HoriTemp, input) << command;
    }
}

TEST_F(HudTest, ItsKeysActAsTheyGoDown) {
    race();
    const auto send = [this](engine::InputEvent::Kind kind, const char* key) {
        play().send({.kind = kind, .key = key});
        // Gives the game a few frames to act on the key before the result is read.
        play().wait(0.1);
    };
    using enum engine::InputEvent::Kind;
    for (const auto& [key, input] : {std::pair{"right", 1.0f}, {"d", 1.0f}, {"left", -1.0f}, {"a", -1.0f}}) {
        send(key_down, key);
        EXPECT_EQ(CarController::Instance->HoriTemp, input) << key;
        send(key_up, key);
        EXPECT_EQ(CarController::Instance->HoriTemp, 0) << key;
    }

    send(key_down, "space");
    EXPECT_TRUE(CarController::Instance->is_nitro_balance);
    // A race starts with 3. One goes as the key is pressed, and letting go must not take another.
    EXPECT_EQ(game_controller::NO2_amount(), 2);
    send(key_up, "space");
    EXPECT_EQ(game_controller::NO2_amount(), 2);

    send(key_down, "escape");
    EXPECT_TRUE(play().shows("PAUSED"));
    send(key_up, "escape");
    // Only pressing the key may toggle the dialog. If releasing it did too, the pause would close
    // at once.
    EXPECT_TRUE(play().shows("PAUSED"));
    send(key_down, "escape");
    // The dialog needs a moment to close.
    play().wait(1);
    EXPECT_FALSE(play().shows("PAUSED"));
}

TEST_F(HudTest, TheNitroButtonComesBackAfterItsCoolDown) {
    const float x = race().player->position().x;
    script("tap NO2_btn\n wait 0.1");
    EXPECT_TRUE(CarController::Instance->is_nitro_balance);
    const auto is_back = [&] {
        // Puts the car back at each look, so that the nitro cannot carry it off to some other
        // ending during the wait.
        place_car(x);
        return play().can_reach("NO2_btn");
    };
    // Counted from 0.1 s after the tap, so the button is away for about 7.5 s in all.
    EXPECT_NEAR(wait_until(is_back), 7.4, 0.1);
}

TEST_F(HudTest, AStockOfNitroBelowNothingShowsAsNoneAndIsNeverSpent) {
    // Stored before the race starts, so that the HUD finds it when it first fills in the amount.
    script("set NO2_amount_444 int -100");
    race();
    EXPECT_EQ(play_GUI::Instance->NO2_amount_txt->text, "x0");
    script("tap NO2_btn\n key space\n wait 0.1");
    // The third way to set it off, after the button and the key. It calls the HUD directly and so
    // does not depend on whether the button can be tapped.
    play_GUI::Instance->NO2_boot();
    play().wait(0.1);
    EXPECT_FALSE(CarController::Instance->is_nitro_balance);
    // The stored number stays as it was: it is shown as none, but not corrected.
    EXPECT_EQ(settings::get_int("NO2_amount_444"), -100);
    EXPECT_EQ(play_GUI::Instance->NO2_amount_txt->text, "x0");
}

TEST_F(HudTest, NitroIsNotSpentAfterTheRunHasEnded) {
    race();
    crash();
    play().tap("NO2_btn");
    // All 3 of the starting stock are left.
    EXPECT_EQ(game_controller::NO2_amount(), 3);
}

TEST_F(HudTest, WhatTheRaceShowsOnlyLaterIsReadyBeforeItFirstShows) {
    play().start();
    draw_for(1.5);
    // Taken once the race has been drawn for a while, so that only what comes later can add to it.
    const std::uint64_t held_up = engine::Screen::get().held_up_frames();
    // The fuel bar turning orange and red, the banner of a long flight, then the pause dialog.
    for (const float fuel : {40, 10}) {
        manager().TotalFuel = fuel;
        draw_for(0.1);
    }
    game_controller::Instance->effect_wing_work(true);
    draw_for(0.5);
    play().key("escape");
    draw_for(0.7);
    // If the dialog had not opened, an unchanged count would say nothing about it.
    EXPECT_TRUE(play().shows("PAUSED"));
    EXPECT_EQ(engine::Screen::get().held_up_frames(), held_up);
}

// Hidden at first, they are made ahead in the look that their labels take as they show. So is each cheer, whose word
// changes from one to the next.
TEST_F(HudTest, AMessageMakesNoGlyphsInTheFrameThatFirstShowsIt) {
    race();
    draw_for(1.5);
    play_GUI& hud = *play_GUI::Instance;
    const std::pair<const char*, std::function<void()>> messages[] = {
        {"LOW FUEL!", [&] { hud.effect_fuel_work(true); }},
        {"FULL TANK!", [&] { hud.effect_fuel_work(false); }},
        {"AIR TIME", [&] { hud.show_wing_effect(false); }},
    };
    // Nothing of that look is on the labels themselves before they wake.
    EXPECT_FALSE(hud.low_txt->get<engine::Outline>());
    const auto& glyphs_made = engine::Screen::get().for_tests.glyphs_made;
    for (const auto& [text, show] : messages) {
        const std::uint64_t made = glyphs_made();
        show();
        // Draws the frame with the message in it, so that any glyph made for it is counted before
        // the next look.
        engine::Screen::get().capture();
        EXPECT_TRUE(play().shows(text));
        EXPECT_EQ(glyphs_made(), made) << text;
    }

    // A moment apart, as one cheer may cut the last one short, until two words have shown.
    std::set<std::string> words;
    // The test cannot choose the word and it may repeat, so there are up to 20 tries. The check
    // after the loop fails if only one word ever came.
    for (int cheer = 0; cheer < 20 && words.size() < 2; ++cheer) {
        draw_for(0.1);
        const std::uint64_t made = glyphs_made();
        hud.show_wing_effect(true);
        engine::Screen::get().capture();
        const std::string word = hud.cheer_txt->text;
        EXPECT_TRUE(play().shows(word));
        EXPECT_EQ(glyphs_made(), made) << word;
        words.insert(word);
    }
    EXPECT_EQ(words.size(), 2U);
}

TEST_F(HudTest, NothingOfTheLastRaceShowsInTheNext) {
    race();
    const std::vector<std::string> fresh = play().texts();
    // Leaves as much behind as it can: distance, speed, a reward in flight, a low tank and an open
    // pause.
    script("wait 10\n press gas_btn\n wait 2\n release gas_btn");
    game_controller::Instance->effect_wing_work(true);
    manager().TotalFuel = 20;
    script("wait 1\n key escape\n wait 0.6\n tap \"RETRY\"\n wait 1");
    // The order does not matter, but each text must occur as often as it did in the first race.
    EXPECT_THAT(play().texts(), testing::UnorderedElementsAreArray(fresh));
}

TEST_F(HudTest, NoFuelMessageShowsOnceTheTankHasRunDry) {
    GameManager& run = race();
    play().wait(5);
    run.TotalFuel = 30;
    play().frame();
    // The warning must be up before the tank runs dry, or its absence afterwards would prove
    // nothing.
    ASSERT_TRUE(play().shows("LOW FUEL!"));
    run.TotalFuel = 0.1f;
    wait_until([&] { return run.fuelFinished; });
    EXPECT_FALSE(play().shows("LOW FUEL!"));

    // A refill that lands late, or a warning due on the frame of the end.
    for (const bool is_low : {false, true}) play_GUI::Instance->effect_fuel_work(is_low);
    const auto is_quiet = [this] { return !play().shows("LOW FUEL!") && !play().shows("FULL TANK!"); };
    EXPECT_TRUE(is_quiet());
    int frames_with_a_message = 0;
    // Looks at every one of 200 frames, so that a message that comes late or for a single frame is
    // found too.
    for (int frame = 0; frame < 200; ++frame) {
        play().frame();
        frames_with_a_message += is_quiet() ? 0 : 1;
    }
    EXPECT_EQ(frames_with_a_message, 0);
    EXPECT_THAT(play().texts(), testing::Contains("OUT OF FUEL"));
}

TEST_F(HudTest, EffectsCutEachOtherAndComeBackWholeAfterFading) {
    race();
    play_GUI& hud = *play_GUI::Instance;
    // The second round starts from whatever the first one's fades left behind. A label that stayed
    // transparent or switched off would fail here.
    for (int round = 0; round < 2; ++round) {
        hud.effect_fuel_work(true);
        EXPECT_TRUE(play().shows("LOW FUEL!"));
        // One effect ends the other at once, with no frame in between.
        hud.show_wing_effect(false);
        EXPECT_TRUE(play().shows("AIR TIME"));
        EXPECT_FALSE(play().shows("LOW FUEL!"));
        play().wait(4);
        EXPECT_FALSE(play().shows("AIR TIME"));
    }
}

/// The paths of the flying rewards that are drawn over the pause dialog's shade.
std::vector<std::string> flying_over_the_pause() {
    std::vector<std::string> over;
    bool is_past_shade = false;
    for (const UiItem& item : list_ui()) {
        // The list runs in drawing order, so whatever comes after the shade lies over it. Once
        // set, the flag stays set.
        is_past_shade = is_past_shade || item.object == pause_GUI::Instance->object().find("shade").get();
        const Object& object = *item.object;
        if (is_past_shade && (object.get<effect_earning>() || object.get<effect_coins_text>()))
            over.push_back(object.path());
    }
    return over;
}

TEST_F(HudTest, NothingInFlightCoversThePauseDialogAndItAllArrivesOnceItCloses) {
    race();
    game_controller::Instance->effect_wing_work(true);
    script("wait 0.1\n key escape\n wait 1");
    ASSERT_TRUE(play().shows("PAUSED"));
    EXPECT_THAT(flying_over_the_pause(), testing::IsEmpty());
    // The reward has been given but is still in flight, so the counter has not moved yet.
    EXPECT_EQ(play_GUI::Instance->coin_txt->text, "0");

    script("tap \"RESUME\"\n wait 3");
    EXPECT_EQ(play_GUI::Instance->coin_txt->text, "200");
    // 200 coins bring 200 * 0.24 = 48 experience.
    EXPECT_EQ(play_GUI::Instance->exp_txt->text, "48");
}

// An object counts as within itself. Otherwise the search climbs from parent to parent and ends
// with false at one that has none.
bool is_within(const Object& object, const Object& ancestor) {
    return &object == &ancestor || (object.parent() && is_within(*object.parent(), ancestor));
}

/// Where a message of the HUD shows its words and pictures, leaving out soft glows around them.
Rect shown_area(const Object& message) {
    Rect area;
    for (const UiItem& item : list_ui()) {
        // The list holds the whole interface, so anything outside this message is passed over.
        if (!is_within(*item.object, message)) continue;
        const Ref<Text> text = item.object->get<Text>();
        const Ref<Image> image = item.object->get<Image>();
        const bool is_shown = (text && text->color.a > 0) || (image && image->sprite && image->color.a > 0 &&
                                                              image->sprite.path().find("glow") == std::string::npos);
        const Rect part = is_shown ? drawn_rect(item) : Rect{};
        // The first part is taken as it is, since joining it to the empty start could stretch the
        // area to wherever that lies.
        if (!part.is_empty()) area = area.is_empty() ? part : area.including(part);
    }
    return area;
}

/// The names of the pairs of HUD messages that overlap.
std::vector<std::string> overlapping_messages() {
    std::vector<std::pair<std::string, Rect>> shown;
    const auto add = [&](const Object& message) {
        // A message that shows nothing at the moment is left out, so it cannot overlap another.
        if (const Rect area = shown_area(message); !area.is_empty()) shown.emplace_back(message.path(), area);
    };
    for (const Ref<goals_obj>& banner : find_all_of_type<goals_obj>()) add(banner->object());
    const play_GUI& hud = *play_GUI::Instance;
    // A group that is switched off, itself or through a parent, is not on the screen.
    for (const Ref<Object>& group : {hud.wing_level_1, hud.wing_level_2, hud.fuel_container})
        if (group->is_active_in_scene()) add(*group);
    for (const Ref<effect_coins_text>& amount : find_all_of_type<effect_coins_text>()) add(amount->object());

    std::vector<std::string> pairs;
    // The inner loop starts one further on, so each pair is compared once and no message with
    // itself.
    for (std::size_t one = 0; one < shown.size(); ++one)
        for (std::size_t other = one + 1; other < shown.size(); ++other)
            if (shown[one].second.overlaps(shown[other].second))
                pairs.push_back(shown[one].first + " and " + shown[other].first);
    return pairs;
}

TEST_F(HudTest, NoTwoMessagesOverlap) {
    race();
    // The goal banner has to be up, as it is one of the messages that the effects could cover.
    ASSERT_TRUE(play().shows("GOAL"));
    for (const bool is_level_2 : {false, true}) {
        play_GUI::Instance->show_wing_effect(is_level_2);
        play().frame();
        EXPECT_THAT(overlapping_messages(), testing::IsEmpty()) << is_level_2;
    }

    // The amounts of coins picked up side by side, one above the other and at once, on a higher level.
    play().wait(5);
    money_controller::set_usd_spend(500);
    const Vec3 car = manager().player->position();
    // Places relative to the car. The first and fourth are the same spot, and 3.25 is the height
    // of a second row of coins.
    for (const Vec2 place : {Vec2{0, 1}, {0, 3.25f}, {2, 3.25f}, {0, 1}, {4, 1}}) {
        Object& coin = create_object("coin");
        coin.set_position(car + Vec3{place.x, place.y});
        effect_earning::spawn_sprite(effect_earning::TYPE::COIN, coin, shop_GUI::Instance->icon_coin, 500, 0.00005f);
    }
    // The amounts move as they rise, so they are checked in each of 30 frames and not just at the
    // start.
    for (int frame = 0; frame < 30; ++frame) {
        play().frame();
        EXPECT_THAT(overlapping_messages(), testing::IsEmpty()) << frame;
    }
}

TEST_F(HudTest, AFuelMessageTakesTheGoalBannersPlace) {
    for (const bool is_low : {true, false}) {
        SCOPED_TRACE(is_low);
        race();
        // Only if the banner was up does its absence below show that the message took its place.
        ASSERT_TRUE(play().shows("GOAL"));
        play_GUI::Instance->effect_fuel_work(is_low);
        play().frame();
        EXPECT_TRUE(play().shows(is_low ? "LOW FUEL!" : "FULL TANK!"));
        EXPECT_FALSE(play().shows("GOAL"));
        EXPECT_THAT(overlapping_messages(), testing::IsEmpty());
        // The next message needs a new race, in which the banner is up again.
        quit();
    }
}

/// Where the amount is drawn on the screen, or nothing when it is not.
Rect drawn_rect_of(const Object& object) {
    // Compared by address, so that another object of the same name is not taken for it.
    for (const UiItem& item : list_ui())
        if (item.object == &object) return drawn_rect(item);
    return {};
}

TEST_F(HudTest, TheAmountOfACoinPickedUpJustAboveAnotherRisesClearAboveIt) {
    race();
    const Vec3 car = manager().player->position();
    // The gaps are all smaller than the 2.25 between the rows of a group, so the amounts start
    // close together.
    for (const float apart : {0.5f, 0.75f, 1.0f}) {
        SCOPED_TRACE(apart);
        std::array<Ref<Object>, 2> amounts;
        for (std::size_t coin = 0; coin < amounts.size(); ++coin) {
            Object& pickup = create_object("coin");
            pickup.set_position(car + Vec3{0, 1 + apart * static_cast<float>(coin)});
            effect_earning::spawn_sprite(effect_earning::TYPE::COIN, pickup, shop_GUI::Instance->icon_coin, 40,
                                         0.0004f);
            // By the second coin there are two amounts, and the anchor tells which one belongs to
            // this pickup.
            for (const Ref<effect_coins_text>& amount : find_all_of_type<effect_coins_text>())
                if (amount->anchor_sprite.get() == &pickup) amounts.at(coin) = amount->object();
        }
        int overlapping_frames = 0;
        for (int frame = 0; frame < 30; ++frame) {
            const Rect lower = drawn_rect_of(*amounts[0]);
            const Rect upper = drawn_rect_of(*amounts[1]);
            // An amount that is not drawn has no place to compare, so the test stops here instead
            // of counting it as clear.
            ASSERT_FALSE(lower.is_empty() || upper.is_empty()) << frame;
            // Up is the larger y here: the lower edge of the upper amount must not fall below the
            // upper edge of the lower one.
            overlapping_frames += upper.min.y < lower.max.y ? 1 : 0;
            play().frame();
        }
        EXPECT_EQ(overlapping_frames, 0);
        // Time for both amounts to go before the next pair rises in the same place.
        play().wait(2);
    }
}

TEST_F(HudTest, TheFuelBarTurnsOrangeAt50AndRedAt15) {
    GameManager& run = race();
    // Keeps the tank from draining, so that the bar is read at exactly the fuel set below.
    run.FuelVal = 0;
    // Each limit belongs to the lower colour: 51 is still green and 50 already orange, 16 is still
    // orange and 15 already red.
    const std::pair<float, std::string> cases[] = {{51, "green"}, {50, "orange"}, {16, "orange"}, {15, "red"}};
    for (const auto& [fuel, colour] : cases) {
        run.TotalFuel = fuel;
        play().wait(0.1);
        EXPECT_THAT(find_named("fuel_level")->get<Image>()->sprite.path(), testing::HasSubstr(colour)) << fuel;
    }
}

TEST_F(HudTest, ALongFallShowsItsHeightAndBothAirTimeRewards) {
    GameManager& run = race();
    play().wait(2);
    // Lifted to 50 above where it stands, which leaves time for both rewards before it lands.
    place_car(run.player->position().x, 50);
    EXPECT_NEAR(wait_until([this] { return play().shows("AIR TIME"); }), 1, 0.15);
    EXPECT_TRUE(find_named("fly_txt")->child(0).is_active());
    // Counted from the first reward, so the second comes about 2 s into the fall.
    EXPECT_NEAR(wait_until([] { return play_GUI::Instance->wing_level_2->is_active(); }), 1, 0.15);
    // The cheer differs from one time to the next, so any of the three words will do.
    EXPECT_THAT(play().texts(), testing::Contains(testing::AnyOf("GREAT!", "AWESOME!", "AMAZING!")));
}

} // namespace
} // namespace game
