/*
 * Serves the running application's requests to the desktop: links, sharing, the clipboard, device
 * details and folders. A link must pass a web-address check before it reaches `link_opener`, which
 * starts out as the browser launcher here and may be replaced or emptied. The device identifier is
 * read from the data folder on first request, or made and stored there, then kept in a mutable
 * member, so later calls touch no file.
 */
#include "engine/platform/app.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/platform/background_process.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"

#include <SDL.h>
#include <fmt/core.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <random>
#include <thread>

namespace engine {
namespace {

constexpr std::size_t identifier_length = 32;
/// Of the names that the system gives the machine, far longer than any.
constexpr std::size_t longest_machine_name = 256;

// The fallback covers an unreadable file, an empty first line and a line over `longest` alike,
// since `read_first_line` gives nothing for an over-long one.
std::string first_line(const std::string& file, std::size_t longest, std::string fallback = "") {
    std::optional<std::string> line = read_first_line(file, longest);
    return line && !line->empty() ? std::move(*line) : std::move(fallback);
}

// Each draw is padded to 8 hex digits, so four draws make exactly 32 characters. Unpadded, a small
// draw such as 0x1f would add only two, and the total could miss the length that `is_identifier`
// demands.
std::string random_identifier() {
    std::random_device entropy;
    std::string identifier;
    while (identifier.size() < identifier_length) identifier += fmt::format("{:08x}", entropy());
    return identifier;
}

bool is_identifier(const std::string& text) {
    return text.size() == identifier_length && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string installed_identifier(const std::string& data_folder) {
    // With nowhere to store it, the identifier lasts only as long as the `App` that caches it.
    if (data_folder.empty()) return random_identifier();
    const std::string file = data_folder + "/device_identifier";
    // Anything longer than an identifier is not one, so a planted file costs no more than that to look at.
    std::string identifier = first_line(file, identifier_length);
    if (!is_identifier(identifier)) {
        identifier = random_identifier();
        // Kept for this run even when it cannot be stored.
        if (!replace_file(file, identifier + '\n'))
            log::warning("The device identifier could not be stored in " + file);
    }
    return identifier;
}

void open_in_browser(const std::string& address) {
    try {
        // The browser may outlive the game, so it gets neither its terminal nor its process group.
        const pid_t child = start_program({"xdg-open", address}, {.drops_errors = true, .has_own_session = true});
        // An ended child stays a zombie until it is waited for. The wait gets its own thread so
        // that the caller does not stall until the launcher exits.
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    } catch (const Error&) {
        log::notice("No browser could be started for " + address);
    }
}

std::string home_folder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // Reached when HOME is unset or empty; a user without an entry here gets the working
    // directory.
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : ".";
}

} // namespace

App::App(AppInfo app_info) : info(std::move(app_info)), link_opener(open_in_browser) {}

std::string App::device_identifier() const {
    if (device_identifier_.empty()) device_identifier_ = installed_identifier(info.data_folder);
    return device_identifier_;
}

std::string App::device_manufacturer() const {
    return first_line("/sys/class/dmi/id/sys_vendor", longest_machine_name, "unknown");
}

std::string App::device_model() const {
    return first_line("/sys/class/dmi/id/product_name", longest_machine_name, "PC");
}

void App::open_link(std::string_view address) const {
    if (link_opener && is_web_address(address)) link_opener(std::string(address));
}

void App::share(const ShareRequest& request) const {
    if (share_sheet) share_sheet(request);
}

void App::copy_to_clipboard(const std::string& text) const {
    // SDL's clipboard belongs to its video subsystem, so the text is dropped while that is not
    // running.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

std::string default_data_folder(std::string_view name) {
    const char* data_home = std::getenv("XDG_DATA_HOME");
    // The convention has a relative path ignored.
    const std::string base = data_home && *data_home == '/' ? data_home : home_folder() + "/.local/share";
    return fmt::format("{}/{}", base, name);
}

std::string program_folder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? "." : program.parent_path().string();
}

} // namespace engine
