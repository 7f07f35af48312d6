#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

struct Outcome {
    int status = -1;
    bool is_started = false;
    int width = 0;
    int height = 0;
};

Outcome run(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "skarrow-dash");
    std::vector<char*> argv;
    argv.reserve(arguments.size());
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
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--bogus"}, {"--ads", "other"}, {"--size"}}) {
        const Outcome outcome = run(arguments);
        EXPECT_FALSE(outcome.is_started) << arguments.front();
        EXPECT_EQ(outcome.status, 2) << arguments.front();
    }
}

} // namespace
} // namespace game
