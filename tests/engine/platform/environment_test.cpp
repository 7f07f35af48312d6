#include "engine/platform/window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <unistd.h>

namespace engine {
namespace {

TEST(EnvironmentTest, IsSetUpBeforeAnyThreadAndLeftAloneByAWindow) {
    // Each test runs in a process of its own: here no window and no sound card has been opened yet.
    EXPECT_NE(std::getenv("ALSOFT_LOGLEVEL"), nullptr);
    if (std::thread::hardware_concurrency() > 6) {
        EXPECT_NE(std::getenv("LP_NUM_THREADS"), nullptr);
    }

    // A variable set while another thread reads the environment can crash that thread, as the sound card's opening
    // does alongside the window's.
    char** const before = environ;
    WindowOptions options;
    options.offscreen = true;
    { const Window window(options); }
    EXPECT_EQ(environ, before);
}

} // namespace
} // namespace engine
