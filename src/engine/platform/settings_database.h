#pragma once

#include "engine/base/error.h"
#include "engine/platform/setting_values.h"

#include <filesystem>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The file is there and can be read, but what it holds is broken or is not a settings table.
class DamagedDatabase : public Error {
public:
    using Error::Error;
};

/// The settings table of an SQLite file. Every failure raises an `Error`.
class SettingsDatabase {
public:
    /// Checks and reads the file without writing to it or beside it, so this works on a full or read-only disk and
    /// leaves a damaged file as it was. Only a rollback journal needs room: it is played back on a copy in a private
    /// folder made in `scratch_place`, or else in the temporary folder, and removed after. The log and journal are
    /// looked for beside `file`, which must not be a link. No other process may be writing it, nor reading with the
    /// same `scratch_place`. A table of another shape than the one that `SettingsDatabase` makes counts as damage, and
    /// a value far longer than the game stores reads as missing.
    static SettingMap read(const std::filesystem::path& file, const std::filesystem::path& scratch_place);
    /// Removes the private folders that a process killed while reading left in `scratch_place`, on the same terms.
    static void remove_leftovers(const std::filesystem::path& scratch_place);

    /// Opens the file for writing, and makes it when it is missing.
    explicit SettingsDatabase(const std::filesystem::path& file);

    /// Stores the changed keys as one transaction. After a failure this object is only good for destroying.
    void write(const SettingValues& settings);

    struct Release {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Connection = std::unique_ptr<sqlite3, Release>;
    using Statement = std::unique_ptr<sqlite3_stmt, Release>;

private:
    Connection connection_;
    Statement put_;
    Statement remove_;
};

} // namespace engine
