#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace engine {

/// A program run alongside this one, with no input and its output dropped; its errors go where this one's do. It is
/// ended when this is destroyed.
class BackgroundProcess {
public:
    /// `arguments` start with the program, which is looked for on the path unless it names a file. Raises an `Error`
    /// when it cannot be started.
    explicit BackgroundProcess(std::vector<std::string> arguments);
    BackgroundProcess(const BackgroundProcess&) = delete;
    BackgroundProcess& operator=(const BackgroundProcess&) = delete;
    ~BackgroundProcess();

    bool is_running();

private:
    pid_t id_ = 0;
    bool is_ended_ = false;
};

/// This program's own file, which it can start again.
std::string own_program_file();

/// For a process started by another: has it ended when that one does.
void end_with_parent();

} // namespace engine
