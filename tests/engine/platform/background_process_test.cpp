#include "engine/platform/background_process.h"

#include "engine/base/error.h"
#include "support/engine_test.h"

#include <signal.h>

#include <fstream>
#include <thread>

namespace engine {
namespace {

using BackgroundProcessTest = EngineTest;

bool ends_soon(BackgroundProcess& process) {
    for (int tries = 0; tries < 1000 && process.is_running(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return !process.is_running();
}

TEST_F(BackgroundProcessTest, RunsAlongsideUntilItEndsOrIsEnded) {
    BackgroundProcess quick({"sh", "-c", "exit 3"});
    EXPECT_TRUE(ends_soon(quick));

    const std::filesystem::path record = folder_ / "id";
    pid_t id = 0;
    {
        BackgroundProcess slow({"sh", "-c",
                                "echo $$ > '" + record.string() + "'.new && mv '" + record.string() + "'.new '" +
                                    record.string() + "' && exec sleep 60"});
        for (int tries = 0; tries < 1000 && !std::filesystem::exists(record); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream(record) >> id;
        ASSERT_GT(id, 0);
        EXPECT_TRUE(slow.is_running());
    }
    // Ended, and waited for: not even a zombie is left.
    EXPECT_EQ(kill(id, 0), -1);
}

TEST_F(BackgroundProcessTest, AProgramThatIsNotThereCannotBeStarted) {
    EXPECT_THROW(BackgroundProcess({"no-such-program-anywhere"}), Error);
    EXPECT_THROW(BackgroundProcess({(folder_ / "missing").string()}), Error);
}

TEST_F(BackgroundProcessTest, TheProgramFindsItsOwnFile) {
    EXPECT_TRUE(std::filesystem::equivalent(own_program_file(), "/proc/self/exe"));
}

} // namespace
} // namespace engine
