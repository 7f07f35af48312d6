/*
 * Checks that replacing a file either puts the whole new contents under its name or leaves what
 * was there, and that reading a first line accepts only a short line of a regular file. Each test
 * works in a fresh temporary folder, plants a file, link, folder or pipe under the one name, makes
 * the call, then looks at the result. It also lists the folder, where a leftover temporary file
 * would show, and looks at files outside it, which a followed link would have changed.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

class ReplaceFile : public testing::Test {
protected:
    ReplaceFile() { fs::create_directory(folder_); }
    // `remove_all` deletes links themselves, not what they point at, so a planted link cannot lead
    // it out of `root_`.
    ~ReplaceFile() override { fs::remove_all(root_); }

    static void write(const fs::path& file, std::string_view contents) { std::ofstream(file) << contents; }
    static std::string read(const fs::path& file) {
        std::stringstream contents;
        contents << std::ifstream(file).rdbuf();
        return contents.str();
    }
    /// The names in the folder of the file, which nothing else writes to.
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder_)) found.push_back(entry.path().filename());
        // A directory is listed in no particular order, so the names are sorted to be compared
        // with fixed lists.
        std::ranges::sort(found);
        return found;
    }

    static fs::path new_folder() {
        std::string name = fs::temp_directory_path() / "skarrow-test-XXXXXX";
        // `mkdtemp` writes the chosen name over the X's in `name` and returns a pointer into it;
        // the path is built from that before `name` goes.
        return mkdtemp(name.data());
    }

    // Must stay first: the paths below are built from it, in the order of declaration.
    fs::path root_ = new_folder();
    /// Holds the file; what lies outside it stands for the rest of the system.
    fs::path folder_ = root_ / "data";
    fs::path file_ = folder_ / "picture.png";
    fs::path outside_ = root_ / "precious";
};

TEST_F(ReplaceFile, ALinkOfThatNameIsReplacedAndWhatItPointsAtIsLeftAlone) {
    const std::pair<const char*, std::function<void()>> beforehands[] = {
        {"nothing", [] {}},
        {"a file", [&] { write(file_, "an older and longer picture"); }},
        {"a link to a file", [&] { fs::create_symlink(outside_, file_); }},
        {"a link to nothing",
         [&] {
             fs::remove(outside_);
             fs::create_symlink(outside_, file_);
         }},
    };
    for (const auto& [name, beforehand] : beforehands) {
        SCOPED_TRACE(name);
        // Goes before the write to `outside_` and removes only a link itself, so each case starts
        // with no file and a restored neighbour.
        fs::remove(file_);
        write(outside_, "not the game's");
        beforehand();
        // Taken after the setup, as one case deletes `outside_`. There the link points at nothing,
        // and a write through it would create the file anew.
        const bool had_outside = fs::exists(outside_);

        ASSERT_TRUE(replace_file(file_, "new"));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file_)));
        EXPECT_EQ(read(file_), "new");
        EXPECT_EQ(fs::exists(outside_), had_outside);
        if (had_outside) {
            EXPECT_EQ(read(outside_), "not the game's");
        }
        EXPECT_THAT(names(), testing::ElementsAre("picture.png"));
    }
}

TEST_F(ReplaceFile, WhatCannotBeReplacedStaysAsItWas) {
    const std::pair<const char*, std::function<void()>> obstacles[] = {
        {"a folder", [&] { fs::create_directory(file_); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(file_.c_str(), 0600), 0); }},
    };
    for (const auto& [name, obstacle] : obstacles) {
        SCOPED_TRACE(name);
        fs::remove_all(file_);
        obstacle();
        const fs::file_type type = fs::symlink_status(file_).type();
        EXPECT_FALSE(replace_file(file_, "new"));
        // The obstacle must still be of its own kind, so a pipe may not have been swapped for a
        // regular file even though a rename could do that.
        EXPECT_EQ(fs::symlink_status(file_).type(), type);
        EXPECT_THAT(names(), testing::ElementsAre("picture.png"));
    }
    EXPECT_FALSE(replace_file(folder_ / "missing" / "picture.png", "new"));
}

TEST_F(ReplaceFile, AWriteCutShortLeavesTheOldContentsAndNoTrace) {
    write(file_, "old");
    // The system ends the write at this size, as a full disk would.
    rlimit usual{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &usual), 0);
    rlimit small = usual;
    // Only the soft limit is lowered, so the process may raise it again afterwards. Of the 5000
    // bytes written below, at most 1000 fit.
    small.rlim_cur = 1000;
    // By default this signal ends the process at the limit; ignored, it lets the write fail with
    // an error instead. It must be in place before the limit is.
    const sighandler_t usual_handler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool is_replaced = replace_file(file_, std::string(5000, 'x'));
    // The limit and the handler are restored before anything is checked, so that the test's own
    // output is not cut short as well.
    setrlimit(RLIMIT_FSIZE, &usual);
    signal(SIGXFSZ, usual_handler);

    EXPECT_FALSE(is_replaced);
    EXPECT_EQ(read(file_), "old");
    EXPECT_THAT(names(), testing::ElementsAre("picture.png"));
}

TEST_F(ReplaceFile, OnlyTheNewFilesLeftByAKilledReplacementAreSwept) {
    const fs::path elsewhere = root_ / "elsewhere";
    fs::create_directory(elsewhere);
    write(outside_, "not the game's");
    write(elsewhere / ".picture.png.7-0.new", "not the game's");
    // The names to sweep are a dot, the file's name, a dot, two numbers joined by a dash, and
    // ".new". In the last one the file's name is ".png" and itself starts with a dot.
    for (const char* left : {".picture.png.123-0.new", ".device_identifier.4294967295-17.new", "..png.1-2.new"})
        write(folder_ / left, "unfinished");
    // Near misses: a number missing or not made of digits, something after ".new", or no dot in
    // front. The first two names do fit, but become a link and a folder below. The list is in
    // sorted order because it is compared with `names()`.
    const std::vector<std::string> kept = {
        ".a.1-1.new",       ".b.1-1.new", ".picture.png.-0.new", ".picture.png.12-0.new.png", ".picture.png.12-x.new",
        ".picture.png.new", "linked",     "picture.png",         "picture.png.12-0.new",
    };
    for (const std::string& name : kept) write(folder_ / name, "the player's");
    fs::remove(folder_ / ".a.1-1.new");
    fs::create_symlink(outside_, folder_ / ".a.1-1.new");
    fs::remove(folder_ / ".b.1-1.new");
    fs::create_directory(folder_ / ".b.1-1.new");
    write(folder_ / ".b.1-1.new" / ".c.1-1.new", "inside");
    fs::remove(folder_ / "linked");
    // Leads to a folder holding a name that fits, which would vanish if the sweep went through
    // links; `.c.1-1.new` does the same for subfolders.
    fs::create_directory_symlink(elsewhere, folder_ / "linked");

    remove_unfinished_replacements(folder_);
    EXPECT_EQ(names(), kept);
    EXPECT_EQ(read(outside_), "not the game's");
    EXPECT_EQ(read(elsewhere / ".picture.png.7-0.new"), "not the game's");
    EXPECT_EQ(read(folder_ / ".b.1-1.new" / ".c.1-1.new"), "inside");
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class ReadFirstLine : public ReplaceFile {};

TEST_F(ReadFirstLine, OnlyAShortEnoughLineOfARegularFileIsRead) {
    // The line break does not count: eight characters are read with or without one, while nine
    // give nothing at all rather than the first eight. An empty line is still a line, so it
    // differs from `std::nullopt`.
    constexpr std::size_t longest = 8;
    const std::pair<const char*, std::optional<std::string>> files[] = {
        {"12345678\nsecond line", "12345678"},
        {"no end", "no end"},
        {"", ""},
        {"\n", ""},
        {"123456789\n", std::nullopt},
        {"123456789", std::nullopt},
        {"1234567890123456789 and so on, without end", std::nullopt},
    };
    for (const auto& [contents, line] : files) {
        SCOPED_TRACE(contents);
        write(file_, contents);
        EXPECT_EQ(read_first_line(file_, longest), line);
    }
}

TEST_F(ReadFirstLine, WhatIsNotARegularFileOfThatNameIsNotRead) {
    write(outside_, "a line\n");
    const std::pair<const char*, std::function<void()>> obstacles[] = {
        {"nothing", [] {}},
        {"a folder", [&] { fs::create_directory(file_); }},
        {"a link to a file", [&] { fs::create_symlink(outside_, file_); }},
        {"a link to a device", [&] { fs::create_symlink("/dev/zero", file_); }},
    };
    for (const auto& [name, obstacle] : obstacles) {
        SCOPED_TRACE(name);
        fs::remove_all(file_);
        obstacle();
        // The limit is far above the length of "a line", so a refusal can only come from what the
        // name stands for.
        EXPECT_EQ(read_first_line(file_, 100), std::nullopt);
    }
}

/// The pipe is held open for writing and holds more than is read, so that reading it would return at once rather than
/// wait.
TEST_F(ReadFirstLine, APipeIsNotRead) {
    ASSERT_EQ(mkfifo(file_.c_str(), 0600), 0);
    // Opened for both reading and writing, so that the call does not wait for another process at
    // the other end.
    const int pipe = open(file_.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(pipe, 0);
    const std::string held = "a line\n" + std::string(200, 'x');
    // The `::` is needed because the fixture's own `write` hides the system call. The 207 bytes
    // stay in the pipe, with a complete short line at the front.
    ASSERT_EQ(::write(pipe, held.data(), held.size()), static_cast<ssize_t>(held.size()));
    EXPECT_EQ(read_first_line(file_, 100), std::nullopt);
    close(pipe);
}

} // namespace
} // namespace engine
