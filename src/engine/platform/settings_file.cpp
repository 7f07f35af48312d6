#include "engine/platform/settings_file.h"

#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/platform/settings_database.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* file_name = "settings.db";
/// What SQLite keeps beside the file, under the file's name with these added.
constexpr std::array<const char*, 3> side_file_ends = {"-wal", "-shm", "-journal"};

bool is_same_file(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

/// Keeps other copies of the game away from a folder or a file, which `handle` has open and this closes. The system
/// lets go of it however the process ends.
class Lock {
public:
    Lock(int handle, const fs::path& path) : handle_(handle) {
        if (handle_ < 0) throw Error(fmt::format("cannot open {}: {}", path.string(), std::strerror(errno)));
        // Any other failure is a file system without locks, which is no reason not to play.
        if (flock(handle_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(handle_);
            throw Error(fmt::format("another copy of the game is already running on {}", path.string()));
        }
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock() { close(handle_); }

    /// What is locked, whatever names it has now.
    struct stat status() const {
        struct stat status {};
        if (fstat(handle_, &status) != 0) throw Error(std::strerror(errno));
        return status;
    }
    /// Tells whether `path` names what is locked.
    bool holds(const fs::path& path) const {
        struct stat named {};
        return stat(path.c_str(), &named) == 0 && is_same_file(named, status());
    }

private:
    int handle_;
};

bool is_there(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

/// Where SQLite keeps the file that a link leads to, with its log and journal beside it.
fs::path resolved(const fs::path& file) {
    std::error_code error;
    fs::path target = fs::canonical(file, error);
    return error ? file : target;
}

fs::path unused_name_beside(const fs::path& file) {
    for (int number = 1;; ++number) {
        const std::string name = fmt::format("{}.damaged-{}", file.string(), number);
        if (!is_there(name) && !is_there(name + "-wal")) return name;
    }
}

/// Renames the database and its side files, which a new database must not meet.
void rename_database(const fs::path& from, const fs::path& to) {
    for (const char* end : side_file_ends) {
        std::error_code error;
        if (is_there(from.string() + end)) fs::rename(from.string() + end, to.string() + end, error);
        if (error) throw Error(error.message());
    }
    std::error_code error;
    if (is_there(from)) fs::rename(from, to, error);
    if (error) throw Error(error.message());
}

/// SQLite finds the log and journal of a file by its name, so a file with several names could have one beside each,
/// and a link or a second name in place of one of them could be another file's.
void check_has_own_side_files(const fs::path& file, const struct stat& status) {
    if (status.st_nlink > 1)
        throw Error(fmt::format("the saved progress in {} has other names as well, under which another game could keep "
                                "progress that this one would never see",
                                file.string()));
    for (const char* end : side_file_ends) {
        const std::string side_file = file.string() + end;
        struct stat side {};
        if (lstat(side_file.c_str(), &side) != 0) continue;
        if (!S_ISREG(side.st_mode) || side.st_nlink > 1)
            throw Error(fmt::format("{} is a link or has other names, so it may not be that of the saved progress "
                                    "beside it",
                                    side_file));
    }
}

} // namespace

struct SettingsFile::State {
    fs::path folder;
    fs::path file;
    std::optional<Lock> lock;
    /// On the file itself, which every data folder whose "settings.db" leads to it shares.
    std::unique_ptr<Lock> file_lock;
    std::optional<SettingsDatabase> database;
    /// What is in memory did not come from the file, so the file must be out of the way before anything is written.
    bool must_set_aside = false;
    bool has_reported_failure = false;

    bool claim_folder() {
        std::error_code ignored;
        fs::create_directories(folder, ignored);
        if (!fs::is_directory(folder, ignored)) return false;
        lock.emplace(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), folder);
        // No other copy of the game is at work here now, so whatever is unfinished was left by one that was killed.
        remove_unfinished_replacements(folder);
        SettingsDatabase::remove_leftovers(folder);
        return true;
    }

    /// Makes the file when it is missing, so that there is something to lock before anything is read or written.
    void lock_file() {
        // Through a link, a missing file is made where it leads, as SQLite would make it.
        const int handle = open(file.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
        if (handle < 0) {
            const int cause = errno;
            // Then there is nothing to guard until it can be made.
            if (!is_there(file)) return;
            throw Error(fmt::format("cannot read the saved progress in {}: {}", file.string(), std::strerror(cause)));
        }
        auto taken = std::make_unique<Lock>(handle, file);
        const struct stat status = taken->status();
        if (!S_ISREG(status.st_mode))
            throw Error(fmt::format("cannot read the saved progress in {}: it is not a file", file.string()));
        // A link made only now leads to the same file.
        const fs::path target = resolved(file);
        if (!taken->holds(target)) throw Error(fmt::format("{} changed as it was opened", file.string()));
        check_has_own_side_files(target, status);
        file = target;
        file_lock = std::move(taken);
    }

    void load() {
        try {
            SettingValues::get().values = SettingsDatabase::read(file, folder);
        } catch (const DamagedDatabase& damage) {
            log::debug(damage.what());
            abandon_damaged_file();
        } catch (const Error& error) {
            // Playing on from nothing would overwrite progress that may be perfectly sound.
            throw Error(fmt::format("cannot read the saved progress in {}: {}", file.string(), error.what()));
        }
    }

    void abandon_damaged_file() {
        must_set_aside = true;
        try {
            const fs::path kept = set_aside();
            log::notice(
                fmt::format("Your saved progress was damaged, so the game starts afresh. The old file is kept as {}.",
                            kept.filename().string()));
        } catch (const Error&) {
            log::notice("Your saved progress was damaged, so the game starts afresh. The old file is kept.");
        }
    }

    fs::path set_aside() {
        fs::path kept = unused_name_beside(file);
        rename_database(file, kept);
        must_set_aside = false;
        return kept;
    }

    void connect() {
        if (!lock && !claim_folder()) throw Error("its folder cannot be made");
        if (must_set_aside) set_aside();
        const bool is_new = !is_there(file);
        if (!file_lock || !file_lock->holds(file)) lock_file();
        if (is_new) SettingValues::get().mark_all_changed();
        database.emplace(file);
    }

    void give_up_for_now(const Error& error) {
        database.reset();
        if (std::exchange(has_reported_failure, true)) return;
        log::notice(
            fmt::format("Your progress cannot be saved just now ({}). The game will keep trying.", error.what()));
    }
};

SettingsFile::SettingsFile(const fs::path& data_folder) : state_(std::make_unique<State>()) {
    state_->folder = data_folder;
    const bool has_folder = state_->claim_folder();
    // Reading, writing and setting aside all deal with the same file, and find its side files.
    state_->file = resolved(data_folder / file_name);
    if (has_folder) state_->lock_file();
    SettingValues::get() = {};
    if (has_folder) {
        state_->load();
    } else {
        state_->must_set_aside = true;
    }
}

SettingsFile::~SettingsFile() {
    commit();
    SettingValues::get() = {};
}

void SettingsFile::commit() {
    SettingValues& settings = SettingValues::get();
    if (settings.changed.empty()) return;
    try {
        if (!state_->database) state_->connect();
        state_->database->write(settings);
        settings.changed.clear();
    } catch (const DamagedDatabase& damage) {
        state_->must_set_aside = true;
        state_->give_up_for_now(damage);
    } catch (const Error& error) {
        state_->give_up_for_now(error);
    }
}

} // namespace engine
