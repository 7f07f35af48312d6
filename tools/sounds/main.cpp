// Synthesises every sound of the game into a folder. The same recipes always give the same files.

#include "effects.h"
#include "engines.h"
#include "jingles.h"
#include "music.h"

#include <exception>
#include <iostream>
#include <string>

namespace sounds {
namespace {

/// The balance is baked into the files, so that every audio source keeps a base volume of 1.
struct Recipe {
    const char* name;
    Clip (*make)();
    double heard_peak;     ///< The peak that the player hears.
    double play_scale = 1; ///< The highest volume at which the game plays the clip.
};

constexpr double engine_volume = 0.3;

constexpr Recipe recipes[] = {
    {"mainMusic", menu_music, 0.25},
    {"level_music", race_music, 0.25},

    {"Engine Sound", jeep_engine, 0.18, engine_volume * 2},
    {"engine-roar", pickup_engine, 0.18, engine_volume * 2},
    {"engine-police", police_engine, 0.17, engine_volume * 2},
    {"engine-hotrod", hot_rod_engine, 0.19, engine_volume * 2},
    {"engine-muscle", muscle_engine, 0.19, engine_volume * 3},
    {"engine-bigmonster", lorry_engine, 0.2, engine_volume * 1.5},
    {"engine-monster", monster_engine, 0.2, engine_volume * 3},
    {"car_start_1", light_start, 0.35},
    {"car_start_2", heavy_start, 0.35},

    {"click", click, 0.25},
    {"swipe", swipe, 0.2, 0.3},
    {"queda", refusal, 0.28},
    {"purchase", till, 0.3},
    {"upgrade", upgrade, 0.3},
    {"congratulations", unlock_fanfare, 0.4},

    {"coin_play", coin_pickup, 0.2},
    {"coin_earning_one", coin_reward, 0.33, 3},
    {"coin_earning_pack", coin_shower, 0.32},
    {"gold_collect", gold_pickup, 0.28},
    {"gold_shin_low", small_gold_shine, 0.28},
    {"gold_shin_high", big_gold_shine, 0.33},

    {"beep", fuel_warning, 0.2},
    {"refuel", refuel, 0.3, 2},
    {"no2", nitro, 0.38, 1.5},
    {"crash", crash_crunch, 0.4, 2},
    {"crash1", crash_hubcap, 0.4, 2},
    {"crash2", crash_spring, 0.4},
    {"crash3", crash_glass, 0.4},

    {"success", victory_fanfare, 0.38},
    {"win_male", victory_applause, 0.22},
    {"failure", defeat, 0.32, 2},
    {"great", cheer_great, 0.3},
    {"awasome", cheer_awesome, 0.32},
    {"amazing", cheer_amazing, 0.3},
    {"woohoo", cheer_woohoo, 0.25},
    {"wow", cheer_wow, 0.3},
};

void write_all(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const Recipe& recipe : recipes)
        write_wav(folder / (std::string(recipe.name) + ".wav"), recipe.make(), recipe.heard_peak / recipe.play_scale);
}

} // namespace
} // namespace sounds

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_sounds OUT_DIR\n";
        return 2;
    }
    try {
        sounds::write_all(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "make_sounds: " << error.what() << '\n';
        return 1;
    }
}
