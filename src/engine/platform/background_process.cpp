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
namespace {

/// A signal's handler, where only the simplest calls are safe. Only ever set in a process that leads its own group.
void end_own_group(int /*signal*/) {
    kill(0, SIGKILL);
}

} // namespace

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

void end_group_with_parent(pid_t parent) {
    // Ending the group of the parent would end the parent with it.
    if (getpgrp() != getpid() && setpgid(0, 0) != 0) throw Error("a process group of its own cannot be made");
    struct sigaction ending = {};
    ending.sa_handler = end_own_group;
    sigaction(SIGTERM, &ending, nullptr);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // A parent that ended before the request was made sends nothing, and this one has been handed to another.
    if (getppid() != parent) end_own_group(SIGTERM);
}

} // namespace engine
