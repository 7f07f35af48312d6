#include "engine/platform/background_process.h"

#include "engine/base/error.h"
#include "support/engine_test.h"

#include <fmt/core.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <fstream>
#include <map>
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

/// While it lives, the processes left by those that this test process starts come to it, so that it can wait for them.
class Adopting {
public:
    Adopting() { prctl(PR_SET_CHILD_SUBREAPER, 1); }
    Adopting(const Adopting&) = delete;
    Adopting& operator=(const Adopting&) = delete;
    ~Adopting() { prctl(PR_SET_CHILD_SUBREAPER, 0); }

    /// Waits until no process of its own or adopted is left, and says how each ended. A process that never ends keeps
    /// this waiting, and the test's time limit names it.
    static std::map<pid_t, int> endings() {
        std::map<pid_t, int> ended;
        int status = 0;
        for (pid_t id = 0; (id = waitpid(-1, &status, 0)) > 0 || errno == EINTR;)
            if (id > 0) ended[id] = status;
        return ended;
    }
};

bool is_killed(int status) {
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

/// After a fork only the simplest calls are safe, and the process must not return into the test.
[[noreturn]] void wait_to_be_ended() {
    for (;;) pause();
}

/// Says it is ready by closing `ready`, once it and a process of its own, as a library may start for a box, are set.
[[noreturn]] void end_group_with(pid_t parent, int ready) {
    try {
        end_group_with_parent(parent);
    } catch (const Error&) {
        _exit(EXIT_FAILURE);
    }
    // Both go on from here.
    fork();
    close(ready);
    wait_to_be_ended();
}

TEST(EndingWithParent, TheWholeGroupEndsWithTheParentHoweverItEnds) {
    for (const int ending : {SIGKILL, SIGTERM, SIGHUP}) {
        const Adopting adopting;
        std::array<int, 2> ends{};
        ASSERT_EQ(pipe(ends.data()), 0);
        const pid_t parent = fork();
        if (parent == 0) {
            close(ends[0]);
            const pid_t own = getpid();
            if (fork() == 0) end_group_with(own, ends[1]);
            close(ends[1]);
            wait_to_be_ended();
        }
        close(ends[1]);
        std::array<char, 1> nothing{};
        EXPECT_EQ(read(ends[0], nothing.data(), nothing.size()), 0);
        close(ends[0]);
        kill(parent, ending);

        std::map<pid_t, int> ended = Adopting::endings();
        ASSERT_EQ(ended.erase(parent), 1);
        ASSERT_EQ(ended.size(), 2) << ending;
        for (const auto& [id, status] : ended) EXPECT_TRUE(is_killed(status)) << ending << " " << status;
    }
}

TEST(EndingWithParent, AProcessWhoseParentEndedBeforeItAskedEndsAtOnce) {
    const Adopting adopting;
    const pid_t parent = fork();
    if (parent == 0) {
        const pid_t own = getpid();
        if (fork() == 0) {
            // Until it has been handed to another parent, this one would still send its signal.
            while (getppid() == own) sched_yield();
            end_group_with_parent(own);
            _exit(EXIT_SUCCESS);
        }
        _exit(EXIT_SUCCESS);
    }
    std::map<pid_t, int> ended = Adopting::endings();
    ASSERT_EQ(ended.erase(parent), 1);
    ASSERT_EQ(ended.size(), 1);
    EXPECT_TRUE(is_killed(ended.begin()->second)) << ended.begin()->second;
}

} // namespace
} // namespace engine
