#include "engine/platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view new_file_end = ".new";

/// Starts with a dot, which keeps the file out of sight until it takes the name that it is for.
std::string new_file_name(const std::string& name, unsigned number) {
    return fmt::format(".{}.{}-{}{}", name, getpid(), number, new_file_end);
}

bool is_number(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

/// Tells whether `name` is one that `new_file_name` gives, whatever process gave it.
bool is_new_file_name(std::string_view name) {
    if (name.size() <= 1 + new_file_end.size() || !name.starts_with('.') || !name.ends_with(new_file_end)) return false;
    name = name.substr(1, name.size() - 1 - new_file_end.size());
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return false;
    const std::string_view numbers = name.substr(dot + 1);
    const std::size_t dash = numbers.find('-');
    return dash != std::string_view::npos && is_number(numbers.substr(0, dash)) && is_number(numbers.substr(dash + 1));
}

/// A missing file can be made, and a file or a link replaced; a folder, a device or a pipe is not ours to touch.
bool may_take_name(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return errno == ENOENT;
    return S_ISREG(status.st_mode) || S_ISLNK(status.st_mode);
}

/// Opens a file of a name that nothing had, in the folder of `path`, so that a rename moves it without copying.
int open_beside(const fs::path& path, std::string& name) {
    static std::atomic<unsigned> count = 0;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    for (int tries = 0; tries < 100; ++tries) {
        name = (folder / new_file_name(path.filename().string(), count++)).string();
        // The name is new, so nothing can be followed; the mask of the process decides who may read it.
        const int handle = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (handle >= 0 || errno != EEXIST) return handle;
    }
    return -1;
}

bool write_all(int handle, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(handle, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        // A full disk shows here, or at the flush.
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// Up to `most` bytes from the start of the file, fewer only at its end. None when reading fails.
std::optional<std::string> read_up_to(int handle, std::size_t most) {
    std::string bytes(most, '\0');
    std::size_t filled = 0;
    while (filled < most) {
        const ssize_t count = read(handle, bytes.data() + filled, most - filled);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return std::nullopt;
        if (count == 0) break;
        filled += static_cast<std::size_t>(count);
    }
    bytes.resize(filled);
    return bytes;
}

} // namespace

std::optional<std::string> read_first_line(const std::string& path, std::size_t longest) {
    // Without waiting for a writer, so that a pipe can be told from a file by what was opened, not by its name, which
    // may lead elsewhere by the time it is opened.
    const int handle = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0) return std::nullopt;
    struct stat status {};
    std::optional<std::string> start;
    if (fstat(handle, &status) == 0 && S_ISREG(status.st_mode)) start = read_up_to(handle, longest + 1);
    close(handle);
    if (!start) return std::nullopt;
    const std::size_t end = start->find('\n');
    if (end == std::string::npos && start->size() > longest) return std::nullopt;
    start->resize(std::min(end, start->size()));
    return start;
}

void remove_unfinished_replacements(const std::string& folder) {
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    DIR* listing = fdopendir(handle);
    if (!listing) {
        close(handle);
        return;
    }
    while (const dirent* entry = readdir(listing)) {
        struct stat status {};
        // Looked at and removed within the folder that was opened, so that no link along the way is followed.
        if (is_new_file_name(entry->d_name) && fstatat(handle, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode))
            unlinkat(handle, entry->d_name, 0);
    }
    closedir(listing);
}

bool replace_file(const std::string& path, std::string_view contents) {
    const fs::path target(path);
    if (!target.has_filename() || !may_take_name(path)) return false;
    std::string temporary;
    const int handle = open_beside(target, temporary);
    if (handle < 0) return false;
    // Flushed before the rename, so that a power cut leaves the old contents or the new, never an empty file.
    bool is_done = write_all(handle, contents) && fsync(handle) == 0;
    is_done = close(handle) == 0 && is_done;
    is_done = is_done && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!is_done) unlink(temporary.c_str());
    return is_done;
}

} // namespace engine
