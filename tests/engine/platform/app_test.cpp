/*
 * Checks how an `App` opens links and how it keeps the device identifier in its data folder. Each
 * `App` is built from the same `info_`, so several in a row stand for runs of one installation and
 * share what the folder holds. The link tests watch what reaches the opener, while the identifier
 * tests plant or remove files between runs and compare what comes back.
 */
#include "engine/platform/app.h"

#include "support/engine_test.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // Refused are a scheme with nothing after it, other schemes, what a program would take for an
    // option or a path, and an address with a space or a line break. The scheme may be in
    // capitals, and the address is passed on as it was written.
    for (const char* address : {"", "https://", "file:///etc/passwd", "--help", "/home/terms", "https://a.example/x y",
                                "https://a.example/\n", "http://a.example", "HTTPS://a.example/?id=1"})
        app.open_link(address);
    EXPECT_THAT(opened, testing::ElementsAre("http://a.example", "HTTPS://a.example/?id=1"));
}

TEST_F(AppTest, ALinkReachesTheOpenerAsOneUntouchedArgument) {
    // Stands in for the system's opener and records the number of its arguments and the first one.
    // The record is moved into place once complete, so the test cannot read half a line.
    write_content("xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$# $1\" > \"$0.new\" && mv \"$0.new\" \"$0.arguments\"\n");
    fs::permissions(folder_ / "xdg-open", fs::perms::owner_all);
    const char* path = std::getenv("PATH");
    // Copied before `setenv`, which may invalidate the pointer from `getenv`. The usual path stays
    // behind the test's folder because the script itself needs `mv`.
    const std::string usual_path = path ? path : "";
    setenv("PATH", (folder_.string() + ":" + usual_path).c_str(), 1);
    const std::string address = "https://a.example/?a=$(id)&b='c';`d`";
    App(info_).open_link(address);
    setenv("PATH", usual_path.c_str(), 1);

    const fs::path record = folder_ / "xdg-open.arguments";
    // The opener runs on its own, so its record is awaited for up to 6000 × 5 ms, or 30 seconds.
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

    // `symlink_status` does not follow links, so a link left in place would fail here even though
    // it points at a regular file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder_ / "device_identifier")));
    EXPECT_EQ(App(info_).device_identifier(), identifier);
    std::string line;
    std::getline(std::ifstream(kept), line);
    EXPECT_EQ(line, "not the game's");
}

/// What is planted holds an identifier of its own, which the game must not take up. The pipe is held open for writing
/// and holds that line, so that a reader that waited on it or read it would return at once.
TEST_F(AppTest, AnIdentifierFileThatIsNoPlainFileOfOneShortLineIsNotTakenUp) {
    // Has the very form of a real identifier, so only the kind of file or the length of its line
    // can be the reason to refuse it.
    const std::string planted = "0123456789abcdef0123456789abcdef";
    const fs::path file = folder_ / "device_identifier";
    int pipe = -1;
    const std::pair<const char*, std::function<void()>> plants[] = {
        {"a pipe",
         [&] {
             ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
             pipe = open(file.c_str(), O_RDWR | O_NONBLOCK);
             ASSERT_GE(pipe, 0);
             ASSERT_EQ(write(pipe, (planted + '\n').data(), planted.size() + 1), planted.size() + 1);
         }},
        {"a link to a file",
         [&] {
             std::ofstream(folder_ / "kept") << planted << '\n';
             fs::create_symlink(folder_ / "kept", file);
         }},
        {"a line too long", [&] { std::ofstream(file) << planted << std::string(1 << 20, ' ') << '\n'; }},
    };
    for (const auto& [name, plant] : plants) {
        SCOPED_TRACE(name);
        fs::remove_all(folder_);
        fs::create_directory(folder_);
        plant();
        const std::string identifier = App(info_).device_identifier();
        EXPECT_THAT(identifier, testing::MatchesRegex("[0-9a-f]{32}"));
        EXPECT_NE(identifier, planted);
    }
    close(pipe);
}

} // namespace
} // namespace engine
