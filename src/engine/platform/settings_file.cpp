#include "engine/platform/settings_file.h"

#include "engine/base/log.h"
#include "engine/platform/settings_database.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Keeps other copies of the game out of a folder. The system lets go of it however the process ends.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) : handle_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (handle_ < 0) throw Error(fmt::format("cannot open {}: {}", folder.string(), std::strerror(errno)));
        // Any other failure is a file system without locks, which is no reason not to play.
        if (flock(handle_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(handle_);
            throw Error(fmt::format("another copy of the game is already running on {}", folder.string()));
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { close(handle_); }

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
    for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
        std::error_code error;
        if (is_there(from.string() + suffix)) fs::rename(from.string() + suffix, to.string() + suffix, error);
        if (error) throw Error(error.message());
    }
}

} // namespace

struct SettingsFile::State {
    fs::path folder;
    fs::path file;
    std::optional<FolderLock> lock;
    std::optional<SettingsDatabase> database;
    /// What is in memory did not come from the file, so the file must be out of the way before anything is written.
    bool must_set_aside = false;
    bool has_reported_failure = false;

    bool claim_folder() {
        std::error_code ignored;
        fs::create_directories(folder, ignored);
        if (!fs::is_directory(folder, ignored)) return false;
        lock.emplace(folder);
        return true;
    }

    void load() {
        try {
            SettingValues::get().values = SettingsDatabase::read(file);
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
        if (!is_there(file)) SettingValues::get().mark_all_changed();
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
    state_->file = resolved(data_folder / "settings.db");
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
