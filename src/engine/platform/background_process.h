#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace engine {

/// Where a program that this one starts takes its input from and puts its output: its input and output are dropped.
struct ProcessStreams {
    /// Else they go where this one's do.
    bool drops_errors = false;
    /// A descriptor that takes its errors instead, such as a pipe's end; -1 for none.
    int errors_into = -1;
    /// It outlives this one's terminal and process group.
    bool has_own_session = false;
};

/// Starts `arguments`, which start with the program: looked for on the path unless it names a file. Returns its
/// process. Raises an `Error` when it cannot be started.
pid_t start_program(std::vector<std::string> arguments, const ProcessStreams& streams);

/// A program run alongside this one, as `start_program` starts it. It is ended when this is destroyed.
class BackgroundProcess {
public:
    explicit BackgroundProcess(std::vector<std::string> arguments, const ProcessStreams& streams = {});
    BackgroundProcess(const BackgroundProcess&) = delete;
    BackgroundProcess& operator=(const BackgroundProcess&) = delete;
    ~BackgroundProcess();

    pid_t id() const { return id_; }
    bool is_running();

private:
    pid_t id_ = 0;
    bool is_ended_ = false;
};

/// This program's own file, which it can start again.
std::string own_program_file();

/// For a process started by another: has it ended when that one does.
void end_with_parent();

/// For a process started by `parent`, which may start others of its own as a library does: puts it in a process group
/// of its own, and has that whole group ended when `parent` ends, however it ends, or at once if it has ended already.
/// A request to stop this process ends the group too. The thread of `parent` that started it must outlive it.
/// Raises an `Error` when the process cannot have a group of its own.
void end_group_with_parent(pid_t parent);

} // namespace engine
