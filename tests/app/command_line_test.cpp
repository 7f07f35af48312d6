/*
 * Checks how `run_program` treats its arguments and a failure in the game. The callbacks stand in
 * for the game and for telling the player, so no window is opened. `run` turns a list of arguments
 * into an `argv` and records what came of it.
 */
#include "app/command_line.h"

#include "engine/base/error.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace game {
namespace {

// The defaults differ from any expected result of a started game: a status of -1 means that the
// run never reported one.
struct Outcome {
    int status = -1;
    bool is_started = false;
    int width = 0;
    int height = 0;
};

Outcome run(std::vector<std::string> arguments) {
    // The program's name takes the first place, as in a real `argv`, so the options begin at index
    // 1.
    arguments.insert(arguments.begin(), "skarrow-dash");
    std::vector<char*> argv;
    argv.reserve(arguments.size());
    // These pointers reach into the strings of `arguments`, which must not change or go away until
    // `run_program` returns.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    Outcome outcome;
    outcome.status = run_program("skarrow-dash", "", static_cast<int>(argv.size()), argv.data(), {},
                                 [&](const GameOptions& options) {
                                     outcome.is_started = true;
                                     outcome.width = options.width;
                                     outcome.height = options.height;
                                 });
    return outcome;
}

TEST(CommandLine, OnlyAWindowOfASensibleSizeStartsTheGame) {
    // The row 64x8192 has one very small and one very large side and is accepted, while 10 and
    // 9000 fall outside. The malformed rows lack a number, have a minus sign or carry a trailing
    // character.
    const struct {
        const char* size;
        bool is_started;
    } cases[] = {
        {"1024x768", true}, {"64x8192", true}, {"10x10", false},  {"9000x100", false},
        {"axb", false},     {"1280x", false},  {"-5x720", false}, {"1280x720x", false},
    };
    for (const auto& [size, is_started] : cases) {
        const Outcome outcome = run({"--size", size});
        EXPECT_EQ(outcome.is_started, is_started) << size;
        EXPECT_EQ(outcome.status, is_started ? 0 : 2) << size;
    }
    const Outcome chosen = run({"--size", "1024x768"});
    EXPECT_EQ(chosen.width, 1024);
    EXPECT_EQ(chosen.height, 768);
}

TEST(CommandLine, AnUnknownOptionOrAdProviderIsRefused) {
    // The last row names an option that takes a value but gives none.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--bogus"}, {"--ads", "other"}, {"--size"}}) {
        const Outcome outcome = run(arguments);
        EXPECT_FALSE(outcome.is_started) << arguments.front();
        EXPECT_EQ(outcome.status, 2) << arguments.front();
    }
}

TEST(CommandLine, WhatStopsTheGameIsOnStandardErrorBeforeThePlayerIsToldOfIt) {
    // Standard error goes to a file for the while, so that what is on it when the player is told can be read.
    const std::string file = testing::TempDir() + "stopped_game_errors.txt";
    // Keeps a second descriptor for the real standard error, which `dup2` then replaces with the
    // file.
    const int errors = dup(STDERR_FILENO);
    const int into = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(into, 0);
    dup2(into, STDERR_FILENO);
    close(into);

    std::vector<std::string> told;
    std::string written_before;
    std::string name = "skarrow-dash";
    char* argv[] = {name.data()};
    const int status = run_program(
        "skarrow-dash", "", 1, argv, {}, [](const GameOptions&) { throw engine::Error("the road is out"); },
        [&](const std::string& reason) {
            told.push_back(reason);
            // Reads the file inside the callback, because a look after `run_program` could not
            // tell which came first, the message or the telling.
            written_before = (std::ostringstream() << std::ifstream(file).rdbuf()).str();
        });
    // Puts standard error back before the checks, so that nothing later ends up in the file.
    dup2(errors, STDERR_FILENO);
    close(errors);

    EXPECT_EQ(status, EXIT_FAILURE);
    EXPECT_EQ(told, std::vector<std::string>{"the road is out"});
    EXPECT_EQ(written_before, "skarrow-dash: the road is out\n");
}

} // namespace
} // namespace game
