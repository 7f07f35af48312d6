#include "engine/platform/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// A missing file can be made, and a file or a link replaced; a folder, a device or a pipe is not ours to touch.
bool may_take_name(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return errno == ENOENT;
    return S_ISREG(status.st_mode) || S_ISLNK(status.st_mode);
}

/// Opens a file of a name that nothing had, in the folder of `path`, so that a rename moves it without copying. The
/// name starts with a dot, which keeps it out of sight until then.
int open_beside(const fs::path& path, std::string& name) {
    static std::atomic<unsigned> count = 0;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    for (int tries = 0; tries < 100; ++tries) {
        name = (folder / fmt::format(".{}.{}-{}.new", path.filename().string(), getpid(), count++)).string();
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

} // namespace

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
