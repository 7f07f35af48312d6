#include "engine/platform/error_box.h"

#include "engine/base/error.h"
#include "engine/platform/background_process.h"
#include "engine/platform/text.h"

#include <SDL.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr std::string_view error_box_argument = "--show-error-box";
constexpr std::string_view ellipsis = "…";
constexpr std::string_view word_breaks = " \t\r";

bool is_continuation(char byte) {
    constexpr unsigned char top_bits = 0xC0;
    constexpr unsigned char continuation = 0x80;
    return (static_cast<unsigned char>(byte) & top_bits) == continuation;
}

/// In characters, not bytes.
int width(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return !is_continuation(byte); }));
}

/// Where the first `count` characters of `text` end.
std::size_t after_characters(std::string_view text, int count) {
    std::size_t end = 0;
    for (int taken = 0; end < text.size() && taken < count; ++taken) {
        ++end;
        while (end < text.size() && is_continuation(text[end])) ++end;
    }
    return end;
}

bool has_more_than_shown(const std::vector<std::string>& lines) {
    return lines.size() > static_cast<std::size_t>(error_box_lines);
}

/// Adds `paragraph` to `lines`, broken between words, and a word longer than a line where the line is full. It stops
/// early once there are more lines than the box shows.
void wrap(std::string_view paragraph, std::vector<std::string>& lines) {
    std::string line;
    int line_width = 0;
    std::size_t start = paragraph.find_first_not_of(word_breaks);
    while (start != std::string_view::npos && !has_more_than_shown(lines)) {
        const std::size_t end = paragraph.find_first_of(word_breaks, start);
        std::string_view word = paragraph.substr(start, end - start);
        start = paragraph.find_first_not_of(word_breaks, end);
        const int word_width = width(word);
        if (line_width > 0 && line_width + 1 + word_width <= error_box_columns) {
            line.append(" ").append(word);
            line_width += 1 + word_width;
            continue;
        }
        if (line_width > 0) lines.push_back(std::exchange(line, {}));
        while (width(word) > error_box_columns && !has_more_than_shown(lines)) {
            const std::size_t cut = after_characters(word, error_box_columns);
            lines.emplace_back(word.substr(0, cut));
            word.remove_prefix(cut);
        }
        line = word;
        line_width = width(word);
    }
    lines.push_back(std::move(line));
}

/// While the box waits, nothing reads the events that a library may turn requests to stop into, and a shell starts a
/// program in the background with interrupts ignored: the program has stopped already, so let any such request end
/// it, and the box with it.
void stop_on_request() {
    for (const int request : {SIGTERM, SIGINT, SIGHUP}) signal(request, SIG_DFL);
}

bool has_display() {
    const auto is_set = [](const char* variable) {
        const char* value = std::getenv(variable);
        return value && *value;
    };
    return is_set("DISPLAY") || is_set("WAYLAND_DISPLAY");
}

void wait_for(pid_t process) {
    while (waitpid(process, nullptr, 0) == -1 && errno == EINTR) {
    }
}

} // namespace

std::string error_box_text(std::string_view message) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start <= message.size() && !has_more_than_shown(lines);) {
        const std::size_t end = std::min(message.find('\n', start), message.size());
        wrap(message.substr(start, end - start), lines);
        start = end + 1;
    }
    if (has_more_than_shown(lines)) {
        lines.resize(error_box_lines);
        std::string& last = lines.back();
        last.resize(after_characters(last, error_box_columns - 1));
        while (!last.empty() && last.back() == ' ') last.pop_back();
        last += ellipsis;
    }
    // Each paragraph gave a line at least.
    std::string text = lines.front();
    for (std::size_t line = 1; line < lines.size(); ++line) text.append("\n").append(lines[line]);
    return text;
}

void show_error_box(const std::string& title, const std::string& message) {
    if (!has_display()) return;
    stop_on_request();
    try {
        wait_for(start_program({own_program_file(), std::string(error_box_argument), std::to_string(getpid()), title,
                                error_box_text(message)},
                               {.drops_errors = true}));
    } catch (const Error&) {
        // The reason is on standard error already.
    }
}

bool run_as_error_box(int argc, char** argv) {
    constexpr int argument_count = 5;
    if (argc != argument_count || argv[1] != error_box_argument) return false;
    const std::optional<int> parent = parse_int(argv[2]);
    if (!parent) throw Error("an error box needs the process that it tells of");
    // The box may be drawn by a process that the library starts, which this takes along when it ends.
    end_group_with_parent(*parent);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, argv[3], argv[4], nullptr);
    return true;
}

} // namespace engine
