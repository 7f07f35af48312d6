/*
 * Gives each engine test a scratch content folder and an engine that looks there before the game's
 * own content, and takes both down again with a check of the error log.
 */
#include "support/engine_test.h"

#include "engine/platform/settings.h"
#include "engine/render/screen.h"

#include <fstream>

namespace engine {

EngineTest::EngineTest() {
    std::string name = std::filesystem::temp_directory_path() / "skarrow-test-XXXXXX";
    // Replaces the X's in `name` itself, hence the writable string.
    folder_ = mkdtemp(name.data());
    settings::erase_all();

    EngineOptions options;
    options.app = {"Test", "org.example.test", "1.2.3", "", "", false};
    options.content = {{folder_, SKARROW_SOURCE_DIR "/content"}, "scenes", "vorn/prefab", "vorn/sprite", "vorn/sound"};
    options.window = {"Test", 1920, 1080, false, true};
    engine_ = std::make_unique<Engine>(options);
    Screen::get().for_tests.awaits_pictures_made_ahead = true;
    App::get().link_opener = [](const std::string&) {};
}

EngineTest::~EngineTest() {
    // Ends the engine before the log is checked, so that errors from its shutdown count too.
    engine_.reset();
    EXPECT_THAT(log::take_errors(), testing::IsEmpty());
    std::filesystem::remove_all(folder_);
}

void EngineTest::frames(int count, double seconds_each) {
    for (int frame = 0; frame < count; ++frame) engine_->frame(seconds_each);
}

void EngineTest::wait(double seconds, int fps) {
    // Rounded, as 0.29 s at 100 frames a second comes to just under 29 and would be cut to 28.
    frames(static_cast<int>(std::lround(seconds * fps)), 1.0 / fps);
}

void EngineTest::write_content(const std::string& path, std::string_view text) {
    std::filesystem::create_directories((folder_ / path).parent_path());
    std::ofstream(folder_ / path) << text;
}

Object& EngineTest::build(std::string_view yaml, Ref<Object> parent) {
    // A new name for each call, built1, then built2, keeps one template from overwriting another.
    const std::string name = "built" + std::to_string(++templates_written_);
    write_content("vorn/prefab/" + name + ".yaml", yaml);
    return instantiate(Template::find(name), parent);
}

} // namespace engine
