#include "engine/base/log.h"

#include <cstdio>
#include <utility>

namespace engine::log {
namespace {

// Nobody collects errors in a normal run, and a faulty update logs one every frame.
constexpr std::size_t most_errors_kept = 100;

bool debug_shown = false;
std::vector<std::string> errors;
std::vector<std::string> notices;

void print(const char* level, std::string_view line) {
    std::fprintf(stderr, "%s: %.*s\n", level, static_cast<int>(line.size()), line.data());
}

} // namespace

void debug(std::string_view line) {
    if (debug_shown) print("debug", line);
}

void warning(std::string_view line) {
    print("warning", line);
}

void error(std::string_view line) {
    print("error", line);
    if (errors.size() < most_errors_kept) errors.emplace_back(line);
}

void notice(std::string_view line) {
    warning(line);
    notices.emplace_back(line);
}

void show_debug(bool shown) {
    debug_shown = shown;
}

std::vector<std::string> take_errors() {
    return std::exchange(errors, {});
}

std::vector<std::string> take_notices() {
    return std::exchange(notices, {});
}

} // namespace engine::log
