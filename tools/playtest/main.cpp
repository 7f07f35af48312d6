/*
 * Plays one script against the game and turns the command line into the settings for it. The
 * handlers from `own_options` write into two locals of `main`; the callback given to `run_program`
 * reads them, adds the game's own options and passes a `Playtest` to `run_script`.
 */
#include "app/command_line.h"
#include "engine/platform/text.h"
#include "playtest/script.h"

#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

namespace {

using namespace game;

// `std::tm` counts years from 1900 and months from 0, so 2026-06-15 arrives as 126, 5 and 15.
// `time` keeps its old value when the text does not parse.
bool read_time(const std::string& text, engine::DateTime& time) {
    std::tm parts{};
    std::istringstream stream(text);
    if (!(stream >> std::get_time(&parts, "%Y-%m-%dT%H:%M:%S"))) return false;
    time = {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
            parts.tm_hour,        parts.tm_min,     static_cast<double>(parts.tm_sec)};
    return true;
}

// The handlers keep references to both arguments, which must therefore outlive the list. A handler
// returns false for a value it does not accept.
std::vector<ExtraOption> own_options(PlaytestOptions& options, std::string& script) {
    return {
        {"--seed", "N", "Seeds the game's and the monkey's random numbers (1)",
         [&](const std::string& value) {
             const std::optional<int> seed = engine::parse_int(value);
             options.seed = static_cast<std::uint64_t>(seed.value_or(0));
             return seed.has_value();
         }},
        {"--fps", "N", "Frames a simulated second (60)",
         [&](const std::string& value) { return (options.fps = engine::parse_int(value).value_or(0)) > 0; }},
        {"--now", "YYYY-MM-DDTHH:MM:SS", "The calendar time at the start",
         [&](const std::string& value) { return read_time(value, options.now); }},
        {"--audio", "FILE.wav", "Record the sound",
         [&](const std::string& value) { return !(options.audio_file = value).empty(); }},
        {"script", "FILE", "The commands; without it, standard input",
         [&](const std::string& value) { return !(script = value).empty(); }},
    };
}

} // namespace

int main(int argc, char** argv) {
    PlaytestOptions options;
    std::string script;
    const char* description = "Plays the game from a script, with no window.";
    return run_program("playtest", description, argc, argv, own_options(options, script), [&](GameOptions game) {
        options.game = std::move(game);
        std::ifstream file(script);
        // Checked before the `Playtest` exists, so that a wrong path fails without launching the
        // game.
        if (!script.empty() && !file) throw engine::Error(script + ": cannot be read");
        Playtest playtest(options);
        run_script(playtest, script.empty() ? std::cin : file, script.empty() ? "input" : script);
    });
}
