#include "engine/platform/files.h"

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

class ReplaceFile : public testing::Test {
protected:
    ReplaceFile() { fs::create_directory(folder_); }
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
        std::ranges::sort(found);
        return found;
    }

    static fs::path new_folder() {
        std::string name = fs::temp_directory_path() / "skarrow-test-XXXXXX";
        return mkdtemp(name.data());
    }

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
        fs::remove(file_);
        write(outside_, "not the game's");
        beforehand();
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
    small.rlim_cur = 1000;
    const sighandler_t usual_handler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool is_replaced = replace_file(file_, std::string(5000, 'x'));
    setrlimit(RLIMIT_FSIZE, &usual);
    signal(SIGXFSZ, usual_handler);

    EXPECT_FALSE(is_replaced);
    EXPECT_EQ(read(file_), "old");
    EXPECT_THAT(names(), testing::ElementsAre("picture.png"));
}

} // namespace
} // namespace engine
