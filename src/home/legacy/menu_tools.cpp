/*
 * Sets up the older menu when its scene starts, and passes button presses on to the scene loader
 * and the platform. The first-run defaults must come before the coin counter is drawn, because
 * they include the starting coins. A stored number carries the state of the one-time reload from
 * one load of the scene to the next.
 */
#include "home/legacy/menu_tools.h"

#include "core/money_controller.h"
#include "engine/content/scenes.h"
#include "engine/platform/app.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"
#include "home/legacy/legacy_store.h"

namespace game {
namespace {

constexpr const char* first_run_key = "FirstRun";
constexpr const char* first_run_done = "True";
constexpr int first_resolution = 2;
constexpr float first_engine_volume = 0.74f;
constexpr float first_music_volume = 1;
constexpr float camera_aspect = 16.0f / 9;

constexpr const char* reload_key = "Loaded";
constexpr int just_reloaded = 3;
constexpr int settled = 7;

/// The second pass builds the scene for the screen that the first one asked for.
void reload_scene_once() {
    // Any value but 3 asks for a reload and leaves 3. The pass after it finds 3, leaves 7 and
    // loads nothing. A later visit to the menu finds 7, and so reloads once again.
    const bool is_second_pass = settings::get_int(reload_key) == just_reloaded;
    if (!is_second_pass) load_scene(active_scene());
    settings::set_int(reload_key, is_second_pass ? settled : just_reloaded);
}

} // namespace

REGISTER_COMPONENT(MenuTools);

void MenuTools::describe(Schema<MenuTools>& schema) {
    schema.field("startScore", &MenuTools::startScore);
    schema.field("CoinsTXT", &MenuTools::CoinsTXT);
    schema.field("ResolutionX", &MenuTools::ResolutionX);
    schema.field("ResolutionY", &MenuTools::ResolutionY);
    schema.field("manuMusic", &MenuTools::manuMusic);
    schema.operation("SetTrue", &MenuTools::SetTrue);
    schema.operation("SetFalse", &MenuTools::SetFalse);
    schema.operation("ToggleObject", &MenuTools::ToggleObject);
    schema.operation("LoadLevel", &MenuTools::LoadLevel);
    schema.operation("LoadLevelAsync", &MenuTools::LoadLevelAsync);
    schema.operation("OpenURL", &MenuTools::OpenURL);
    schema.operation("Exit", &MenuTools::Exit);
}

void MenuTools::LoadLevel(std::string_view scene) {
    load_scene(scene);
}

void MenuTools::LoadLevelAsync(std::string_view scene) {
    load_scene_async(scene);
}

void MenuTools::OpenURL(std::string_view address) {
    App::get().open_link(address);
}

void MenuTools::Exit() {
    App::get().quit();
}

void MenuTools::start() {
    switch_to_menu_music();
    if (settings::get_string(first_run_key) != first_run_done) set_up_first_run();
    take_over_screen();
    reload_scene_once();
    legacy_store::show_coins(*CoinsTXT);
}

void MenuTools::update() {
    const bool erases = Input::get().was_key_pressed("h");
    const bool gives = Input::get().was_key_pressed("v");
    // This takes the "FirstRun" mark along, so the next start of the menu gives the coins and the
    // defaults again. It runs before the gift, so with both keys in one frame the coins come after
    // the wipe.
    if (erases) settings::erase_all();
    if (gives) give_start_score();
    if (erases || gives) legacy_store::show_coins(*CoinsTXT);
}

void MenuTools::switch_to_menu_music() const {
    destroy(find_named("LevelMusic(Clone)"));
    // `start` runs again after the reload, and this check keeps it from adding a second copy while
    // the first is still there.
    if (!find_named("MenuMusic(Clone)")) instantiate(manuMusic, {}, Pose{});
}

void MenuTools::set_up_first_run() const {
    settings::set_string(first_run_key, first_run_done);
    give_start_score();
    // The settings screen names this value "1080P". The size set at start comes from `ResolutionX`
    // and `ResolutionY` instead.
    settings::set_int(legacy_store::resolution, first_resolution);
    settings::set_float(stored_keys::engine_volume, first_engine_volume);
    settings::set_float(stored_keys::music_volume, first_music_volume);
    legacy_store::set_marked(legacy_store::show_distance, true);
    legacy_store::set_marked(legacy_store::coin_audio, true);
    legacy_store::vehicles.unlock(0);
    legacy_store::maps.unlock(0);
}

void MenuTools::take_over_screen() const {
    Screen::get().set_resolution(ResolutionX, ResolutionY, true);
    // The aspect is 16:9 whatever the two fields hold; their defaults, 1280 by 720, have the same
    // ratio.
    Camera::main()->aspect = camera_aspect;
}

void MenuTools::give_start_score() const {
    // The coins are added to the balance, so the first run keeps what the wallet already holds,
    // and each press of V adds as many again.
    money_controller::set_balance_SOFT(money_controller::balance_SOFT() + startScore);
}

} // namespace game
