#include "benchmark/child_process.h"

#include "engine/base/error.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <ctime>
#include <fstream>

namespace game {

ChildProcess::ChildProcess(std::vector<std::string> arguments) {
    std::vector<char*> pointers(arguments.size() + 1);
    for (std::size_t index = 0; index < arguments.size(); ++index) pointers[index] = arguments[index].data();

    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw engine::Error("a pipe cannot be made");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    const int failure = posix_spawnp(&id_, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (failure != 0) {
        close(ends[0]);
        throw engine::Error(arguments[0] + " cannot be started");
    }
    errors_ = fdopen(ends[0], "r");
}

ChildProcess::~ChildProcess() {
    kill(id_, SIGTERM);
    waitpid(id_, nullptr, 0);
    std::fclose(errors_);
}

bool ChildProcess::wait_for(std::string_view text) {
    std::array<char, 512> line{};
    while (std::fgets(line.data(), line.size(), errors_))
        if (std::string_view(line.data()).find(text) != std::string_view::npos) return true;
    return false;
}

double ChildProcess::processor_seconds() const {
    clockid_t clock{};
    timespec time{};
    clock_getcpuclockid(id_, &clock);
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double ChildProcess::peak_resident_mebibytes() const {
    std::ifstream status("/proc/" + std::to_string(id_) + "/status");
    std::string word;
    while (status >> word && word != "VmHWM:") continue;
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

} // namespace game
