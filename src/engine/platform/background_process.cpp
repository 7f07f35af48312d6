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

BackgroundProcess::BackgroundProcess(std::vector<std::string> arguments) {
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO})
        posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
    const int failure = posix_spawnp(&id_, pointers.front(), &files, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failure != 0) throw Error(arguments.front() + " cannot be started");
}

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
