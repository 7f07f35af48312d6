/*
 * Checks how the map list marks its cards and which card it shows on opening. The player's level
 * comes from the stored spending, ownership from the "Level" settings and the position from
 * "last_show_index_map". Choosing a map writes the last two, and the next opening reads them.
 */
#include "engine/render/screen.h"
#include "engine/ui/text.h"
#include "home/home_fixture.h"
#include "home/home_manager.h"
#include "home/map_data.h"
#include "home/map_item_gui.h"
#include "home/map_selector.h"
#include "race/game_manager.h"

namespace game {
namespace {

using MapList = HomeTest;

// The panel is asked for its map_data directly. An index beyond the list makes at() throw instead
// of reading past the end.
const map_item_GUI& card(int map) {
    return *HomeManager::Instance()->mapPanel->get<map_data>()->list_data.at(static_cast<std::size_t>(map)).view;
}

// At level 3 maps 1 to 3 are free and later ones locked, unless owned: map 5 is bought and so
// shows neither mark. A locked card names the level it needs, which equals its index, as in "LEVEL
// 4" for map 4.
TEST_F(MapList, OnlyTheMapsWithinThePlayersLevelAreMarkedFree) {
    struct Case {
        int map;
        bool is_free, is_locked;
    };
    // Level 3, with the first map owned and the sixth bought.
    const Case cases[] = {{0, false, false}, {1, true, false},  {3, true, false},
                          {4, false, true},  {5, false, false}, {6, false, true}};
    enter_home("set TAG_USD_SPEND_11234 float 1.8\nset Level5 int 1");
    for (const auto [map, is_free, is_locked] : cases) {
        SCOPED_TRACE(map);
        const map_item_GUI& shown = card(map);
        EXPECT_EQ(shown.new_txt->object().is_active_in_scene(), is_free);
        EXPECT_EQ(shown.lock_icon->is_active_in_scene(), is_locked);
        EXPECT_EQ(shown.cost_txt->object().is_active_in_scene(), is_locked);
        if (is_locked) {
            EXPECT_EQ(shown.cost_txt->text, fmt::format("LEVEL {}", map));
        }
    }
}

// An owned map, one within the player's level and one bought with coins must all end in the same
// state: stored as owned, selected for the race and remembered as the list's place.
TEST_F(MapList, ChoosingOrUnlockingAMapBringsTheListBackToItNextTime) {
    struct Case {
        const char* name;
        const char* setup;
        const char* taps;
        int map;
    };
    const Case cases[] = {
        {"owned", "set Level1 int 1", "tap \"DESERT\"", 1},
        {"free", "set TAG_USD_SPEND_11234 float 0.9", "tap \"DESERT\"", 1},
        {"bought", "set SOFT_CURRENCY_1144 string 25000", "tap \"DESERT\"\nwait 1\ntap \"UNLOCK\"", 1},
    };
    for (const Case& choice : cases) {
        SCOPED_TRACE(choice.name);
        enter_home(choice.setup);
        script(fmt::format("{}\nwait 1", choice.taps));
        EXPECT_EQ(settings::get_int(fmt::format("Level{}", choice.map)), 1);
        EXPECT_EQ(GameManager::selected_level(), choice.map);
        EXPECT_EQ(map_selector::last_show_index(), choice.map);
    }
}

// The fixture's enter_home waits a second, long enough for a list to slide back into range, so
// this test launches the game itself and looks after 0.05 seconds. The whole card must already be
// on the screen.
TEST_F(MapList, AStoredPlaceOutOfRangeOpensTheListAtItsEnd) {
    for (const auto& [stored, name] : {std::pair{-4, "MEADOW"}, {50, "VOLCANO"}}) {
        SCOPED_TRACE(stored);
        quit();
        script(fmt::format(R"(set "tutorial show" int 1
                              set "is_first_bonus aa" int 1
                              set last_show_index_map int {}
                              wait 0.05)",
                           stored));
        // As the list opens, before it could have slid back from beyond its end.
        const Rect opened_at = find_named(fmt::format("map_item: {}", name))->screen_rect();
        EXPECT_GT(opened_at.min.x, 0);
        EXPECT_LT(opened_at.max.x, screen_size().x);
    }
}

} // namespace
} // namespace game
