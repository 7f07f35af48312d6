#include "engine/platform/settings_database.h"

#include "engine/base/log.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Connection = SettingsDatabase::Connection;
using Statement = SettingsDatabase::Statement;

constexpr std::uintmax_t smallest_page = 512;
/// In bytes, far beyond any value that the game stores: these are numbers and short texts.
constexpr int longest_value = 1 << 20;

void check(sqlite3* connection, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // The statements are fixed, so a plain error means that the table is not ours.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR)
        throw DamagedDatabase(sqlite3_errmsg(connection));
    throw Error(sqlite3_errmsg(connection));
}

std::string uri_of(const fs::path& file) {
    std::string uri = "file://";
    for (const char letter : fs::absolute(file).string())
        uri += letter == '%' || letter == '?' || letter == '#' ? fmt::format("%{:02X}", +letter) : std::string{letter};
    return uri;
}

Connection open(const std::string& uri, int flags) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(uri.c_str(), &handle, flags | SQLITE_OPEN_URI, nullptr);
    Connection connection(handle);
    if (result != SQLITE_OK) throw Error(sqlite3_errstr(result));
    return connection;
}

void execute(const Connection& connection, const char* sql) {
    check(connection.get(), sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

Statement prepare(const Connection& connection, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(connection.get(), sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

/// Tells whether there is a row to read.
bool step(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    check(sqlite3_db_handle(statement.get()), result);
    return result == SQLITE_ROW;
}

std::string text_at(const Statement& row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
}

void bind_value(const Statement& statement, int index, std::int64_t value) {
    sqlite3_bind_int64(statement.get(), index, value);
}

void bind_value(const Statement& statement, int index, double value) {
    sqlite3_bind_double(statement.get(), index, value);
}

void bind_value(const Statement& statement, int index, const std::string& value) {
    sqlite3_bind_text64(statement.get(), index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::uintmax_t size_or_zero(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error && error != std::errc::no_such_file_or_directory) throw Error(error.message());
    return error ? 0 : size;
}

constexpr std::string_view scratch_prefix = ".settings-recovery-";
/// What the system replaces by letters of its choice to make a new name.
constexpr std::string_view scratch_unique_part = "XXXXXX";

/// A private folder of a new name in `place`, removed with all it holds.
class ScratchFolder {
public:
    explicit ScratchFolder(const fs::path& place) {
        std::string name = (place / fmt::format("{}{}", scratch_prefix, scratch_unique_part)).string();
        if (!mkdtemp(name.data())) throw Error(fmt::format("cannot make {}: {}", name, std::strerror(errno)));
        path_ = name;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

bool is_scratch_folder(const fs::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    std::error_code ignored;
    return name.starts_with(scratch_prefix) && name.size() == scratch_prefix.size() + scratch_unique_part.size() &&
           entry.symlink_status(ignored).type() == fs::file_type::directory;
}

/// Copies the file and its side files into the folder, and lets SQLite play back the rollback journal there as it
/// would on opening the file itself. Returns the copy.
fs::path recovered_copy(const fs::path& file, const fs::path& folder) {
    fs::path copy = folder / "settings.db";
    // The shared memory index is rebuilt from the log.
    for (const char* suffix : {"", "-journal", "-wal"}) {
        if (size_or_zero(file.string() + suffix) == 0) continue;
        std::error_code error;
        fs::copy_file(file.string() + suffix, copy.string() + suffix, error);
        // Playing the journal back writes the copy, even of a file that the game may only read.
        if (!error)
            fs::permissions(copy.string() + suffix, fs::perms::owner_read | fs::perms::owner_write,
                            fs::perm_options::add, error);
        if (error) throw Error(fmt::format("cannot copy {} to recover it: {}", file.string(), error.message()));
    }
    const Connection connection = open(uri_of(copy), SQLITE_OPEN_READWRITE);
    execute(connection, "PRAGMA schema_version");
    return copy;
}

enum class Affinity { integer, text, none, real, numeric };

/// How SQLite converts the values stored in a column of this declared type.
Affinity affinity_of(std::string type) {
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char letter) { return std::toupper(letter); });
    const auto has = [&type](const char* part) { return type.find(part) != std::string::npos; };
    if (has("INT")) return Affinity::integer;
    if (has("CHAR") || has("CLOB") || has("TEXT")) return Affinity::text;
    if (has("BLOB") || type.empty()) return Affinity::none;
    if (has("REAL") || has("FLOA") || has("DOUB")) return Affinity::real;
    return Affinity::numeric;
}

bool is_named(const std::string& name, std::string_view wanted) {
    return std::equal(name.begin(), name.end(), wanted.begin(), wanted.end(),
                      [](unsigned char one, unsigned char other) { return std::tolower(one) == std::tolower(other); });
}

/// Tells whether there is a settings table, and raises a `DamagedDatabase` when it is not one that reads and writes
/// like the game's own: a key of text that is the primary key, and a value without a type, which SQLite keeps as it
/// was given, with row numbers.
bool has_settings_table(const Connection& connection) {
    const Statement object =
        prepare(connection, "SELECT type FROM sqlite_master "
                            "WHERE name = 'settings' COLLATE NOCASE AND type IN ('table', 'view', 'index')");
    if (!step(object)) return false;
    if (text_at(object, 0) != "table") throw DamagedDatabase(fmt::format("\"settings\" is a {}", text_at(object, 0)));

    int columns = 0;
    bool has_key = false;
    bool has_value = false;
    const Statement column = prepare(connection, "SELECT name, type, pk, hidden FROM pragma_table_xinfo('settings')");
    while (step(column)) {
        ++columns;
        const std::string name = text_at(column, 0);
        const Affinity affinity = affinity_of(text_at(column, 1));
        const bool is_primary_key = sqlite3_column_int(column.get(), 2) == 1;
        const bool is_plain = sqlite3_column_int(column.get(), 3) == 0;
        if (is_named(name, "key"))
            has_key = is_plain && is_primary_key && (affinity == Affinity::text || affinity == Affinity::none);
        if (is_named(name, "value")) has_value = is_plain && !is_primary_key && affinity == Affinity::none;
    }
    if (columns != 2 || !has_key || !has_value) throw DamagedDatabase("the settings table is not of the game's shape");

    sqlite3_stmt* numbered = nullptr;
    const int result = sqlite3_prepare_v2(connection.get(), "SELECT rowid FROM settings", -1, &numbered, nullptr);
    sqlite3_finalize(numbered);
    if (result != SQLITE_OK) throw DamagedDatabase("the settings table has no row numbers");
    return true;
}

/// The rows whose values are far longer than any that the game stores, found without reading those values: SQLite
/// reads a whole text to tell its length, but a blob handle takes it from the row's header.
std::vector<std::int64_t> overlong_rows(const Connection& connection) {
    std::vector<std::int64_t> rows;
    const Statement row =
        prepare(connection, "SELECT rowid, key FROM settings WHERE typeof(value) IN ('text', 'blob')");
    while (step(row)) {
        const std::int64_t number = sqlite3_column_int64(row.get(), 0);
        sqlite3_blob* value = nullptr;
        check(connection.get(), sqlite3_blob_open(connection.get(), "main", "settings", "value", number, 0, &value));
        const int bytes = sqlite3_blob_bytes(value);
        sqlite3_blob_close(value);
        if (bytes <= longest_value) continue;
        rows.push_back(number);
        log::warning(fmt::format("\"{}\" reads as its default: its stored value of {} bytes is far longer than any "
                                 "that the game stores",
                                 text_at(row, 1), bytes));
    }
    return rows;
}

SettingMap read_rows(const Connection& connection, const std::vector<std::int64_t>& skipped) {
    std::string numbers;
    for (const std::int64_t number : skipped) numbers += (numbers.empty() ? "" : ", ") + std::to_string(number);
    SettingMap values;
    const Statement row =
        prepare(connection, fmt::format("SELECT key, value FROM settings WHERE rowid NOT IN ({})", numbers).c_str());
    while (step(row)) {
        switch (sqlite3_column_type(row.get(), 1)) {
        case SQLITE_INTEGER: values[text_at(row, 0)] = std::int64_t{sqlite3_column_int64(row.get(), 1)}; break;
        case SQLITE_FLOAT: values[text_at(row, 0)] = sqlite3_column_double(row.get(), 1); break;
        case SQLITE_TEXT: values[text_at(row, 0)] = text_at(row, 1); break;
        default: break;
        }
    }
    return values;
}

/// Reads a file that has no rollback journal, or none any more.
SettingMap read_in_place(const fs::path& file) {
    const std::uintmax_t size = size_or_zero(file);
    const bool has_log = size_or_zero(file.string() + "-wal") > 0;
    if (size == 0 && !has_log) return {};
    // SQLite takes these for an empty database, or pads them with zeros.
    if (size < smallest_page || (!has_log && size % smallest_page != 0)) throw DamagedDatabase("the file is cut short");

    // A log left by a killed game holds its last commits. Without locks and in exclusive mode, SQLite indexes it in
    // memory instead of in a third file.
    const Connection connection =
        open(uri_of(file) + (has_log ? "?vfs=unix-none" : "?immutable=1"), SQLITE_OPEN_READONLY);
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    execute(connection, "PRAGMA locking_mode=EXCLUSIVE; PRAGMA temp_store=MEMORY");

    const Statement verdict = prepare(connection, "PRAGMA integrity_check(1)");
    if (!step(verdict) || text_at(verdict, 0) != "ok") throw DamagedDatabase("the file fails its integrity check");
    return has_settings_table(connection) ? read_rows(connection, overlong_rows(connection)) : SettingMap();
}

} // namespace

void SettingsDatabase::Release::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}

void SettingsDatabase::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SettingMap SettingsDatabase::read(const fs::path& file, const fs::path& scratch_place) {
    // A writer killed in rollback mode leaves a journal, which SQLite plays back into the file before reading it. That
    // is done on a copy, so that a file which is damaged all the same is set aside as it was.
    if (size_or_zero(file) == 0 || size_or_zero(file.string() + "-journal") == 0) return read_in_place(file);
    std::vector<fs::path> places{scratch_place};
    std::error_code no_temporary_folder;
    // Which may have room when the disk of the progress has none.
    if (fs::path temporary = fs::temp_directory_path(no_temporary_folder); !no_temporary_folder)
        places.push_back(std::move(temporary));
    std::string failures;
    for (const fs::path& place : places) {
        std::optional<ScratchFolder> folder;
        fs::path copy;
        try {
            folder.emplace(place);
            copy = recovered_copy(file, folder->path());
        } catch (const DamagedDatabase&) {
            throw;
        } catch (const Error& error) {
            failures += (failures.empty() ? "" : "; ") + std::string(error.what());
            continue;
        }
        return read_in_place(copy);
    }
    throw Error(failures);
}

void SettingsDatabase::remove_leftovers(const fs::path& scratch_place) {
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(scratch_place, ignored))
        // What a link leads to is not ours: only the link itself would go.
        if (is_scratch_folder(entry)) fs::remove_all(entry.path(), ignored);
}

SettingsDatabase::SettingsDatabase(const fs::path& file) {
    // SQLite would open it all the same, and leave read-only side files that outlast the cause.
    if (faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT) throw Error(std::strerror(errno));
    connection_ = open(uri_of(file), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // The settings are few, so what SQLite sorts or sets aside for a moment needs no temporary file.
    execute(connection_, "PRAGMA synchronous=NORMAL; PRAGMA journal_mode=WAL; PRAGMA temp_store=MEMORY;"
                         "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");
    put_ = prepare(connection_, "INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)");
    remove_ = prepare(connection_, "DELETE FROM settings WHERE key = ?");
}

void SettingsDatabase::write(const SettingValues& settings) {
    execute(connection_, "BEGIN IMMEDIATE");
    for (const std::string& key : settings.changed) {
        const auto found = settings.values.find(key);
        const bool is_erased = found == settings.values.end();
        const Statement& statement = is_erased ? remove_ : put_;
        bind_value(statement, 1, key);
        if (!is_erased) std::visit([&](const auto& value) { bind_value(statement, 2, value); }, found->second);
        step(statement);
        sqlite3_reset(statement.get());
    }
    execute(connection_, "COMMIT");
}

} // namespace engine
