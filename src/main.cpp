#include "app/command_line.h"
#include "engine/platform/error_box.h"

#include <fmt/core.h>

#include <cctype>
#include <random>

namespace {

/// An error's reason, which reads as part of a line on the terminal, as a sentence of its own.
std::string as_sentence(std::string reason) {
    if (!reason.empty()) reason.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(reason.front())));
    if (!reason.empty() && reason.find_last_of(".!?") != reason.size() - 1) reason += '.';
    return reason;
}

} // namespace

int main(int argc, char** argv) {
    using namespace game;
    const char* description = "Drive over hills on gas, brake and nitro.";
    const auto play = [](GameOptions options) {
        if (options.data_folder.empty()) options.data_folder = engine::default_data_folder(Game::program_name);
        Game game(options, {.audio = {engine::AudioOptions::Output::device, {}}, .seed = std::random_device()()});
        game.boot();
        game.engine().run();
    };
    // Started from a desktop, the player sees no terminal: what ends the game is also shown in a box.
    const auto tell_player = [](const std::string& reason) {
        engine::show_error_box(Game::product_name,
                               fmt::format("{} has stopped.\n\n{}", Game::product_name, as_sentence(reason)));
    };
    return run_program(Game::program_name, description, argc, argv, {}, play, tell_player);
}
