#include "app/command_line.h"

#include <random>

int main(int argc, char** argv) {
    using namespace game;
    const char* description = "Drive over hills on gas, brake and nitro.";
    return run_program(Game::program_name, description, argc, argv, {}, [](GameOptions options) {
        if (options.data_folder.empty()) options.data_folder = engine::default_data_folder(Game::program_name);
        Game game(options, {.audio = {engine::AudioOptions::Output::device, {}}, .seed = std::random_device()()});
        game.boot();
        game.engine().run();
    });
}
