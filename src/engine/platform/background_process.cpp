#include "engine/platform/background_process.h"

#include "engine/base/error.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace engine {

pid_t start_program(std::vector<std::string> arguments, const ProcessStreams& streams) {
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO})
        posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
    if (streams.drops_errors) posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_RDWR, 0);
    if (streams.errors_into >= 0) posix_spawn_file_actions_adddup2(&files, streams.errors_into, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (streams.has_own_session) posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    pid_t id = 0;
    const int failure = posix_spawnp(&id, pointers.front(), &files, &attributes, pointers.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (failure != 0) throw Error(arguments.front() + " cannot be started");
    return id;
}

BackgroundProcess::BackgroundProcess(std::vector<std::string> arguments, const ProcessStreams& streams)
    : id_(start_program(std::move(arguments), streams)) {}

BackgroundProcess::~BackgroundProcess() {
    if (is_ended_) return;
    kill(id_, SIGTERM);
    waitpid(id_, nullptr, 0);
}

bool BackgroundProcess::is_running() {
    if (!is_ended_) is_ended_ = waitpid(id_, nullptr, WNOHANG) == id_;
    return !is_ended_;
}

std::string own_program_file() {
    std::error_code failure;
    return std::filesystem::read_symlink("/proc/self/exe", failure).string();
}

void end_with_parent() {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
}

} // namespace engine
