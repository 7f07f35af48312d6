/*
 * Builds the engine from the command line and the host's choices, then prepares the jump to the
 * first scene. The constructor checks the wanted scene and leaves its name in
 * boot_loader::first_scene; boot() then loads the boot scene, whose loader reads that name.
 * Construct first, then call boot() once the game may start.
 */
#include "app/game.h"

#include "core/boot_loader.h"
#include "core/build_settings.h"
#include "engine/content/scenes.h"
#include "home/house_ads.h"
#include "home/share_sheet.h"

#include <filesystem>

namespace game {
namespace {

/// Beside the program in a build, or in the data folder of an installation.
std::string find_content() {
    // The order decides: a folder next to the program wins over the installed one. An absolute
    // second path replaces the program's folder altogether, as std::filesystem joins paths that
    // way.
    for (const char* relative : {"content", SKARROW_INSTALLED_CONTENT}) {
        const std::filesystem::path folder = std::filesystem::path(program_folder()) / relative;
        std::error_code missing;
        // canonical fails for a path that does not exist, so it also serves as the test for the
        // folder. The error code keeps a miss from throwing, and the loop goes on.
        if (const std::filesystem::path found = std::filesystem::canonical(folder, missing); !missing) return found;
    }
    throw Error("the game's content folder is missing");
}

EngineOptions engine_options(const GameOptions& options, const Host& host) {
    return {
        .app = {Game::product_name, build_settings::package_id, build_settings::version, options.data_folder,
                options.server_url, options.is_developer},
        .content = {{find_content()}, "scenes", "vorn/prefab", "vorn/sprite", "vorn/sound"},
        .audio = host.audio,
        .window = {Game::product_name, options.width, options.height, options.fullscreen, host.offscreen},
        .window_icon = "ui/app_icon",
        .seed = host.seed,
    };
}

} // namespace

Game::Game(const GameOptions& options, const Host& host) : engine_(engine_options(options, host)) {
    log::show_debug(options.is_developer);
    // Going from the boot scene to itself would never reach a playable scene. Checked first, as
    // the scene does exist and would pass the next test.
    if (options.scene == boot_scene)
        throw Error(fmt::format("the scene \"{}\" starts the game, and cannot be gone to", options.scene));
    if (!scene_exists(options.scene)) throw Error(fmt::format("there is no scene \"{}\" to go to", options.scene));
    boot_loader::first_scene = options.scene;
    if (options.house_ads) Ads::get().set_provider(std::make_unique<HouseAds>());
    App::get().share_sheet = ShareSheet::open;
}

void Game::boot() {
    load_scene(boot_scene);
    // load_scene only files a request that otherwise waits for the end of a frame. No frame has
    // run yet, so it is carried out here.
    Scenes::get().apply_request();
}

} // namespace game
