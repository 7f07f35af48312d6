#pragma once

#include <atomic>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>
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
    /// From now on its standard error is read and dropped, so that a full pipe never stops it.
    void ignore_errors();
    /// Over all its threads, so far.
    double processor_seconds() const;
    double peak_resident_mebibytes() const;

private:
    int id_ = 0;
    std::FILE* errors_ = nullptr;
    std::atomic<bool> is_ending_ = false;
    std::jthread ignoring_;
};

} // namespace game
