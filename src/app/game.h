#pragma once

#include "engine/engine.h"

namespace game {

/// What the command line can set.
struct GameOptions {
    /// With none, the settings live in memory only.
    std::string data_folder;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    std::string scene = "Home";
    bool house_ads = true;
    std::string server_url;
    bool is_developer = false;
};

/// What the program around the game decides.
struct Host {
    bool offscreen = false;
    engine::AudioOptions audio;
    std::uint64_t seed = 0;
};

/// The game put together on the engine. The stored settings are open, but nothing has run yet.
class Game {
public:
    static constexpr const char* program_name = "skarrow-dash";
    static constexpr const char* product_name = "Skarrow Dash";
    static constexpr const char* boot_scene = "Boot";

    /// Raises an `Error` when the first scene or the content is missing.
    Game(const GameOptions& options, const Host& host);

    /// Loads the services, which go on to the first scene.
    void boot();
    engine::Engine& engine() { return engine_; }

private:
    engine::Engine engine_;
};

} // namespace game
