#include "engine/platform/background_process.h"

#include "engine/base/error.h"
#include "support/engine_test.h"

#include <fmt/core.h>
#include <signal.h>
#include <unistd.h>

#include <array>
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

TEST_F(BackgroundProcessTest, ItsStreamsGoWhereTheyAreSentAndItMayHaveASessionOfItsOwn) {
    const auto stream_file = [](pid_t id, int stream) {
        return std::filesystem::read_symlink(fmt::format("/proc/{}/fd/{}", id, stream)).string();
    };
    const BackgroundProcess plain({"sleep", "60"});
    const BackgroundProcess silent({"sleep", "60"}, {.drops_errors = true, .has_own_session = true});
    for (const pid_t id : {plain.id(), silent.id()})
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO}) EXPECT_EQ(stream_file(id, stream), "/dev/null");
    EXPECT_EQ(stream_file(plain.id(), STDERR_FILENO), stream_file(getpid(), STDERR_FILENO));
    EXPECT_EQ(stream_file(silent.id(), STDERR_FILENO), "/dev/null");
    EXPECT_EQ(getsid(plain.id()), getsid(0));
    EXPECT_EQ(getsid(silent.id()), silent.id());

    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    {
        BackgroundProcess talking({"sh", "-c", "echo said; echo wrong >&2"}, {.errors_into = ends[1]});
        close(ends[1]);
        EXPECT_TRUE(ends_soon(talking));
    }
    std::array<char, 16> heard{};
    const ssize_t count = read(ends[0], heard.data(), heard.size());
    close(ends[0]);
    EXPECT_EQ(std::string(heard.data(), std::max<ssize_t>(count, 0)), "wrong\n");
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
