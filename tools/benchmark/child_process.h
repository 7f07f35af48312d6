#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Another program, which is ended with this object.
class ChildProcess {
public:
    /// Raises an `Error` when it cannot be started.
    explicit ChildProcess(std::vector<std::string> arguments);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    int id() const { return id_; }
    /// Reads its standard error up to a line that holds `text`. Returns false when that ends first.
    bool wait_for(std::string_view text);
    /// Over all its threads, so far.
    double processor_seconds() const;
    double peak_resident_mebibytes() const;

private:
    int id_ = 0;
    std::FILE* errors_ = nullptr;
};

} // namespace game
