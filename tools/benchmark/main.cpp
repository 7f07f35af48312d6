/*
 * Measures the game in two ways at each window size. First it launches the real program as a child
 * process, to time its launches and to read its memory and processor load from outside. Then it
 * plays the game inside this process in a window, where single frames can be timed through a
 * callback. After the last size, a headless race on the last map times logic and physics without
 * drawing. That race needs the number of maps, which the windowed part finds by trying them in
 * turn.
 */
#include "app/command_line.h"
#include "benchmark/child_process.h"
#include "core/game.h"
#include "core/stored_keys.h"
#include "engine/content/scenes.h"
#include "engine/render/screen.h"
#include "playtest/script.h"

#include <sys/resource.h>

#include <chrono>
#include <fstream>
#include <numeric>
#include <sstream>
#include <thread>

namespace game {
namespace {

constexpr int top_upgrade = 9;

// Steady, so a change of the system's time cannot distort a difference between two readings. One
// reading alone means nothing as a date.
double wall_seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double processor_seconds() {
    // Sums the time of all threads of this process, so it can grow faster than the wall clock.
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

/// Frame times in milliseconds.
struct Frames {
    std::vector<double> times;

    double mean(std::size_t first, std::size_t count) const {
        const auto from = times.begin() + static_cast<long>(first);
        // The 0.0 makes the sum a double. `count` must be above zero and stay within `times`.
        return std::accumulate(from, from + static_cast<long>(count), 0.0) / static_cast<double>(count);
    }
    double mean() const { return mean(0, times.size()); }
    // Needs at least one frame.
    double worst() const { return *std::max_element(times.begin(), times.end()); }
    long count_over(double limit) const {
        // A frame of exactly `limit` is not counted.
        return std::count_if(times.begin(), times.end(), [limit](double time) { return time > limit; });
    }
};

Frames play(Playtest& playtest, const std::string& commands) {
    Frames frames;
    // The callback refers to the local `frames`, so it is taken off again before this function
    // returns. Seconds become milliseconds here: 0.0167 is stored as 16.7.
    playtest.on_frame = [&frames](double seconds) { frames.times.push_back(seconds * 1000); };
    std::istringstream script(commands);
    run_script(playtest, script, "benchmark");
    playtest.on_frame = nullptr;
    return frames;
}

/// The map's own vehicle, fully upgraded, aiming for the last flag.
void choose_race(int map) {
    using namespace stored_keys;
    // Written to the settings before the race's scene is loaded or started, as both callers do.
    // The map's number also serves as the vehicle's, so map 3 is driven with car 3.
    settings::set_int(selected_level, map);
    settings::set_int(selected_car, map);
    settings::set_int(indexed("level_stars", map), 2);
    for (const char* upgrade : {engine_prefix, speed_prefix, suspension_prefix, fuel_prefix})
        settings::set_int(indexed(upgrade, map), top_upgrade);
}

/// From the request to the end of the new scene's first frame, in milliseconds.
double change_scene(Playtest& playtest, const std::string& scene) {
    const double began = wall_seconds();
    load_scene(scene);
    playtest.frame();
    playtest.frame();
    return (wall_seconds() - began) * 1000;
}

// The home screen's memory grows for a while after it shows, as pictures for the other panels are made ahead.
constexpr auto settling_time = std::chrono::seconds(20);
constexpr auto measuring_time = std::chrono::seconds(5);

/// With the debug log, which says when a scene shows, and which changes nothing else at home.
std::vector<std::string> game_command(const GameOptions& options, const std::filesystem::path& folder,
                                      const std::string& scene, bool is_developer = true) {
    std::vector<std::string> command{
        program_folder() + "/" + Game::program_name,         "--data-dir", folder, "--size",
        fmt::format("{}x{}", options.width, options.height), "--scene",    scene};
    if (is_developer) command.emplace_back("--developer");
    return command;
}

constexpr const char* needs = "it needs a display of at least 1920x1080 and xdotool: `tools/setup --benchmark` "
                              "installs them, and `xvfb-run -s \"-screen 0 1920x1080x24\" build/benchmark` gives it "
                              "a display of its own";

/// Runs xdotool on the game's window, found by its process, since other copies of the game may have windows on the
/// same display.
void on_window(const ChildProcess& game, const std::vector<std::string>& commands) {
    // With `--all` a window must match both the process and the name, and `--sync` waits until
    // there is one. The commands are chained behind the search and act on what it found.
    std::vector<std::string> arguments{
        "xdotool", "search", "--sync", "--all", "--pid", std::to_string(game.id()), "--name", "^Skarrow Dash$"};
    arguments.insert(arguments.end(), commands.begin(), commands.end());
    try {
        // Waits for a line on standard error or for its end, which comes when xdotool exits.
        // Without the wait, the temporary's destructor would terminate xdotool before it had done
        // its work.
        ChildProcess(arguments).wait_for("\n");
    } catch (const Error& error) {
        throw Error(fmt::format("{}; {}", error.what(), needs));
    }
}

/// Of all its threads, in milliseconds a second, over `measuring_time`.
double processor_load(const ChildProcess& game) {
    const double before = game.processor_seconds();
    std::this_thread::sleep_for(measuring_time);
    // Two seconds of processor time used in five seconds give 400 ms a second. With several busy
    // threads the result can exceed 1000.
    return (game.processor_seconds() - before) * 1000 / std::chrono::duration<double>(measuring_time).count();
}

void measure_launches(const GameOptions& options, const std::filesystem::path& folder) {
    // Both launches use the same folder, so the second starts with whatever the first stored
    // there.
    for (const char* launch : {"first", "next"}) {
        const double began = wall_seconds();
        ChildProcess game(game_command(options, folder, "Home"));
        // The line comes from the debug log, so this relies on `game_command` adding
        // `--developer`.
        if (!game.wait_for("showing Home"))
            throw Error(fmt::format("the game did not reach its home screen; {}", needs));
        fmt::print("{} launch: home screen after {:.0f} ms, {:.0f} MiB\n", launch, (wall_seconds() - began) * 1000,
                   game.peak_resident_mebibytes());
        // Leaving the loop body here destroys `game`, which ends the first process and waits for
        // it before the second is launched.
        if (launch == std::string_view("first")) continue;

        // Nothing waits for a line any more, and a game blocked on a full pipe would spoil the
        // figures that follow.
        game.ignore_errors();
        std::this_thread::sleep_for(settling_time);
        fmt::print("home screen settled: at most {:.0f} MiB after {} s\n", game.peak_resident_mebibytes(),
                   settling_time.count());
        on_window(game, {"windowunmap", "--sync"});
        // Keeps the work of hiding the window out of the measurement.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        fmt::print("hidden window: {:.2f} ms of processor time a second\n", processor_load(game));
    }
}

/// The game itself as a player has it, without the development views of a race, and with the gas held down by the
/// display's own keyboard.
void measure_real_race(const GameOptions& options, const std::filesystem::path& folder) {
    // Without the debug log there is no line to wait for, so the window's appearance and fixed
    // pauses take its place.
    ChildProcess game(game_command(options, folder, stored_keys::indexed(stored_keys::level_prefix, 0), false));
    game.ignore_errors();
    // No commands: this only waits until the window exists.
    on_window(game, {});
    // Long enough for the race to have started on a busy machine, and short enough to leave it running.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    // The focus comes first because the key goes to the focused window. The key stays down after
    // xdotool exits, until the `keyup` below.
    on_window(game, {"windowfocus", "--sync", "keydown", "Right"});
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const double load = processor_load(game);
    // The key belongs to the display and not to the game, so it would otherwise stay held for
    // whatever runs there next.
    on_window(game, {"keyup", "Right"});
    // The load is for a whole second, so 120 ms makes 2.0 ms a frame.
    fmt::print("the game itself on map 0, gas held: {:.1f} ms of processor time a frame at 60 a second\n", load / 60);
}

std::uint64_t held_up_frames() {
    return engine::Screen::get().held_up_frames();
}

/// This process's resident memory now.
double resident_mebibytes() {
    // VmRSS can fall again, unlike the peak that `ChildProcess` reads.
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmRSS:") continue;
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

void measure_home(Playtest& playtest) {
    // Marks the tutorial and the welcome gift as done, so that the taps below reach the home
    // screen's own buttons.
    play(playtest, "set \"tutorial show\" int 1\nset \"is_first_bonus aa\" int 1\nwait 1");
    // The steps share one running game, so each starts from the screen that the one before it
    // left.
    for (const char* taps :
         {"tap \"GARAGE\"", "tap \"LEVEL\"", "tap \"SHOP\"", "tap \"MAPS\"", "tap settings_btn", "key escape"}) {
        const double before = processor_seconds();
        const std::uint64_t held_up_before = held_up_frames();
        const Frames frames = play(playtest, fmt::format("{}\nwait 1", taps));
        // Read before the long wait below, so it covers only the tap and the second after it: 0.3
        // s over 60 frames is 5 ms a frame.
        const double processor = (processor_seconds() - before) * 1000 / static_cast<double>(frames.times.size());
        // A minute of the game's own clock, over which what may be shown next is made ahead.
        play(playtest, "wait 59");
        fmt::print("home, {}: slowest frame {:.1f} ms, {} waiting for pictures, {:.1f} ms of processor time a frame; "
                   "{:.0f} MiB resident after a minute\n",
                   taps, frames.worst(), held_up_frames() - held_up_before, processor, resident_mebibytes());
    }
}

void measure_race(Playtest& playtest, int map) {
    choose_race(map);
    const double loading = change_scene(playtest, stored_keys::indexed(stored_keys::level_prefix, map));
    const double before = processor_seconds();
    const std::uint64_t held_up_before = held_up_frames();
    const Frames race = play(playtest, "drive careful 30");
    const double processor = (processor_seconds() - before) * 1000 / static_cast<double>(race.times.size());
    // Taken before the pause dialog is opened, whose frames are reported apart.
    const std::uint64_t held_up = held_up_frames() - held_up_before;
    const Frames pause = play(playtest, "key escape\nwait 0.5\nkey escape\nwait 0.1");
    // Must be read before the print below, whose arguments include the change back to the home
    // screen.
    const double resident = resident_mebibytes();
    fmt::print("map {}: scene change {:.0f} ms, and {:.0f} back; a frame takes {:.1f} ms ({:.1f} at most, {} of {} "
               "over 16.7, {} waiting for pictures) and {:.1f} ms of processor time; the pause dialog's slowest frame "
               "{:.1f} ms; {:.0f} MiB resident at the end of the race\n",
               map, loading, change_scene(playtest, "Home"), race.mean(), race.worst(), race.count_over(1000.0 / 60),
               race.times.size(), held_up, processor, pause.worst(), resident);
}

/// Returns how many maps there are.
int measure_drawing(const GameOptions& options) {
    PlaytestOptions windowed;
    windowed.game = options;
    windowed.windowed = true;
    Playtest playtest(windowed);
    measure_home(playtest);
    int maps = 0;
    // Stops at the first number without a scene, so maps have to be numbered from 0 without gaps.
    for (; scene_exists(stored_keys::indexed(stored_keys::level_prefix, maps)); ++maps) measure_race(playtest, maps);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives kibibytes here. The peak is that of the whole process, so at a second size it
    // still includes the first.
    fmt::print("peak resident memory over all of that: {} MiB\n", usage.ru_maxrss / 1024);
    return maps;
}

void measure_game(const GameOptions& options) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("skarrow-benchmark-{}", wall_seconds());
    // Comes before the real race, since the "first" launch has to find a folder that no game has
    // used.
    measure_launches(options, folder);
    measure_real_race(options, folder);
    std::filesystem::remove_all(folder);
}

void measure_logic(const GameOptions& options, int map) {
    PlaytestOptions headless;
    headless.game = options;
    headless.game.scene = stored_keys::indexed(stored_keys::level_prefix, map);
    // Constructed before `choose_race` so that the race's settings are written to this game's
    // store, and before the first command starts the scene.
    Playtest playtest(headless);
    choose_race(map);
    const Frames race = play(playtest, "wait 0\ndrive careful 600");
    // With 1003 frames a fifth is 200: the first mean covers frames 0 to 199, the last 803 to
    // 1002. A gap between them shows a cost that grows during the race.
    const std::size_t fifth = race.times.size() / 5;
    fmt::print("logic and physics a frame on the last map: {:.3f} ms over its first fifth, {:.3f} ms over its last\n",
               race.mean(0, fifth), race.mean(race.times.size() - fifth, fifth));
}

} // namespace
} // namespace game

int main(int argc, char** argv) {
    const std::string description = fmt::format(
        "Measures the game's speed and memory at 1280x720 and 1920x1080, or at the size given; {}.", game::needs);
    return game::run_program("benchmark", description.c_str(), argc, argv, {}, [](const game::GameOptions& given) {
        game::GameOptions options = given;
        const game::GameOptions defaults;
        // A size equal to the defaults cannot be told from none, and also leads to both standard
        // sizes.
        const bool is_size_given = options.width != defaults.width || options.height != defaults.height;
        std::vector<std::pair<int, int>> sizes{{1280, 720}, {1920, 1080}};
        if (is_size_given) sizes = {{options.width, options.height}};
        int maps = 0;
        for (const auto& [width, height] : sizes) {
            options.width = width;
            options.height = height;
            fmt::print("at {}x{}:\n", width, height);
            game::measure_game(options);
            maps = game::measure_drawing(options);
        }
        // Runs once, as nothing is drawn and the size does not matter. Maps count from 0, so with
        // 5 of them the last is 4.
        game::measure_logic(given, maps - 1);
    });
}
