#include "engine/platform/app.h"

#include "support/engine_test.h"

#include <fstream>
#include <thread>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// An `App` of its own, with the real link opener.
class AppTest : public EngineTest {
protected:
    AppTest() {
        engine_.reset();
        info_.data_folder = folder_;
    }

    AppInfo info_;
};

TEST_F(AppTest, OnlyWebAddressesAreOpened) {
    App app(info_);
    std::vector<std::string> opened;
    app.link_opener = [&](const std::string& address) { opened.push_back(address); };
    for (const char* address : {"", "https://", "file:///etc/passwd", "--help", "/home/terms", "https://a.example/x y",
                                "https://a.example/\n", "http://a.example", "HTTPS://a.example/?id=1"})
        app.open_link(address);
    EXPECT_THAT(opened, testing::ElementsAre("http://a.example", "HTTPS://a.example/?id=1"));
}

TEST_F(AppTest, ALinkReachesTheOpenerAsOneUntouchedArgument) {
    write_content("xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$# $1\" > \"$0.new\" && mv \"$0.new\" \"$0.arguments\"\n");
    fs::permissions(folder_ / "xdg-open", fs::perms::owner_all);
    const char* path = std::getenv("PATH");
    const std::string usual_path = path ? path : "";
    setenv("PATH", (folder_.string() + ":" + usual_path).c_str(), 1);
    const std::string address = "https://a.example/?a=$(id)&b='c';`d`";
    App(info_).open_link(address);
    setenv("PATH", usual_path.c_str(), 1);

    const fs::path record = folder_ / "xdg-open.arguments";
    for (int tries = 0; tries < 6000 && !fs::exists(record); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::string line;
    std::getline(std::ifstream(record), line);
    EXPECT_EQ(line, "1 " + address);
}

TEST_F(AppTest, TheDeviceIdentifierIsMadeOncePerInstallation) {
    const std::string first = App(info_).device_identifier();
    EXPECT_EQ(App(info_).device_identifier(), first);
    fs::remove_all(folder_);
    EXPECT_NE(App(info_).device_identifier(), first);
}

TEST_F(AppTest, ALinkInPlaceOfTheIdentifierFileIsReplacedNotWrittenThrough) {
    const fs::path kept = folder_ / "kept";
    std::ofstream(kept) << "not the game's\n";
    fs::create_symlink(kept, folder_ / "device_identifier");
    const std::string identifier = App(info_).device_identifier();

    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder_ / "device_identifier")));
    EXPECT_EQ(App(info_).device_identifier(), identifier);
    std::string line;
    std::getline(std::ifstream(kept), line);
    EXPECT_EQ(line, "not the game's");
}

} // namespace
} // namespace engine
