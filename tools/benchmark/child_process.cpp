/*
 * Starts a program with its standard error on a pipe, which is either searched for a line of text
 * or drained by a thread. The destructor ends the program, then the thread, and closes the pipe
 * last, since the thread reads from it until then.
 */
#include "benchmark/child_process.h"

#include "engine/base/error.h"
#include "engine/platform/background_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <ctime>
#include <fstream>

namespace game {

ChildProcess::ChildProcess(std::vector<std::string> arguments) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw engine::Error("a pipe cannot be made");
    try {
        id_ = engine::start_program(std::move(arguments), {.errors_into = ends[1]});
    } catch (const engine::Error&) {
        close(ends[0]);
        close(ends[1]);
        throw;
    }
    // With this copy of the writing end left open, reading would never come to an end, even after
    // the program exits.
    close(ends[1]);
    errors_ = fdopen(ends[0], "r");
}

ChildProcess::~ChildProcess() {
    kill(id_, SIGTERM);
    waitpid(id_, nullptr, 0);
    // Programs that it started may still hold the pipe open.
    is_ending_ = true;
    if (ignoring_.joinable()) ignoring_.join();
    std::fclose(errors_);
}

void ChildProcess::ignore_errors() {
    if (ignoring_.joinable()) return;
    ignoring_ = std::jthread([this] {
        // Reads past the buffer of `errors_`, so `wait_for` has no place after this.
        pollfd errors{fileno(errors_), POLLIN, 0};
        std::array<char, 4096> block{};
        // The timeout of 100 ms lets the thread notice `is_ending_` while the pipe is silent.
        while (!is_ending_)
            if (poll(&errors, 1, 100) > 0 && read(errors.fd, block.data(), block.size()) <= 0) return;
    });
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
    // The clock of the whole process, which lasts until the destructor reaps it.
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
    // The kernel gives kibibytes: 524288 becomes 512.
    return kibibytes / 1024;
}

} // namespace game
