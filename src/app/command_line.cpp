/*
 * Turns the arguments of a program into GameOptions and runs its body inside one try block, so
 * that every outcome becomes an exit status. Options start from their defaults and the build's
 * server address, and parsing then overwrites them through references and callbacks. Values that
 * CLI11 cannot check itself go through add_option, which turns a refusal into a validation error.
 * The body gets its own copy of the options, and only after parsing has succeeded and trailing
 * slashes are off the server address.
 */
#include "app/command_line.h"

#include "core/build_settings.h"
#include "engine/engine.h"
#include "engine/platform/error_box.h"
#include "engine/platform/text.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdio>

namespace game {
namespace {

constexpr int shortest_side = 64;
constexpr int longest_side = 8192;
constexpr int bad_usage = 2;

// Splits at the first "x", so "1280x720" gives 1280 and 720. A missing "x", an unreadable half or
// one that is not positive returns false, which add_option reports as a wrong format. A readable
// size out of range throws its own message instead: "50x720" fails because 50 is below 64. Both
// limits are themselves allowed. The fields are written before the checks, which does no harm
// because a refused size ends the program before the body runs.
bool read_size(std::string_view text, GameOptions& options) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return false;
    options.width = engine::parse_int(text.substr(0, cross)).value_or(0);
    options.height = engine::parse_int(text.substr(cross + 1)).value_or(0);
    if (options.width <= 0 || options.height <= 0) return false;
    if (std::min(options.width, options.height) < shortest_side ||
        std::max(options.width, options.height) > longest_side)
        throw CLI::ValidationError(
            "--size", fmt::format("each side is {} to {} pixels, not \"{}\"", shortest_side, longest_side, text));
    return true;
}

void add_option(CLI::App& parser, const ExtraOption& option) {
    // Holds a copy of the option, because the parser calls this during parsing, long after the
    // temporary passed in by add_game_options is gone.
    const auto take = [option](const std::string& value) {
        if (!option.take(value))
            throw CLI::ValidationError(option.name, fmt::format("expected {}, not \"{}\"", option.value_name, value));
    };
    parser.add_option_function<std::string>(option.name, take, option.help)->type_name(option.value_name);
}

void add_game_options(CLI::App& parser, GameOptions& options) {
    parser.add_option("--data-dir", options.data_folder, "Where progress is stored")->type_name("DIR");
    add_option(parser, {"--size", "WxH", "The window's size in pixels (1280x720)",
                        [&](const std::string& value) { return read_size(value, options); }});
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the display");
    parser.add_option("--scene", options.scene, "Go to this scene instead of Home")->type_name("NAME");
    add_option(parser,
               {"--ads", "house|none", "The game's own ad cards, or no ads (house)", [&](const std::string& value) {
                    // "none" and a wrong word both store false here; the next line tells them
                    // apart and accepts only "none".
                    options.house_ads = value == "house";
                    return options.house_ads || value == "none";
                }});
    parser.add_option("--server", options.server_url, "The game's server")->type_name("URL");
    parser.add_flag("--developer", options.is_developer, "Show the development views and the debug log");
}

} // namespace

int run_program(const char* name, const char* description, int argc, char** argv,
                const std::vector<ExtraOption>& extras, const std::function<void(GameOptions)>& body,
                const std::function<void(const std::string& reason)>& tell_player) {
    try {
        // Comes before the parser, which would take the arguments of these two special runs for
        // bad options.
        if (engine::run_as_driver_warmup(argc, argv) || engine::run_as_error_box(argc, argv)) return EXIT_SUCCESS;
    } catch (const std::exception&) {
        // Nothing is lost: the game's frames compile what they need themselves, and an error box's reason is on
        // standard error already.
        return EXIT_FAILURE;
    }
    GameOptions options;
    options.server_url = build_settings::server_url;
    CLI::App parser(description, name);
    try {
        add_game_options(parser, options);
        // An extra whose name the game already uses makes CLI11 throw here, which ends in the bad
        // usage status.
        for (const ExtraOption& extra : extras) add_option(parser, extra);
        parser.set_version_flag("--version", fmt::format("{} {}", name, build_settings::version));
        parser.parse(argc, argv);
        while (options.server_url.ends_with('/')) options.server_url.pop_back();
        body(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& answer) {
        // Help and version requests arrive as exceptions too. CLI::Success derives from
        // CLI::Error, which derives from std::exception, so the handlers must stay in this order
        // or a plain --help would count as an error.
        return parser.exit(answer);
    } catch (const CLI::Error& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", name, error.what());
        return bad_usage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        // Before anything that may wait, such as a box that waits for the player.
        std::fflush(stderr);
        if (tell_player) tell_player(error.what());
        return EXIT_FAILURE;
    }
}

} // namespace game
