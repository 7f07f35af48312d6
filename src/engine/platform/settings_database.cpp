#include "engine/platform/settings_database.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Connection = SettingsDatabase::Connection;
using Statement = SettingsDatabase::Statement;

constexpr std::uintmax_t smallest_page = 512;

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

SettingMap read_rows(const Connection& connection) {
    SettingMap values;
    const Statement row = prepare(connection, "SELECT key, value FROM settings");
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

} // namespace

void SettingsDatabase::Release::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}

void SettingsDatabase::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SettingMap SettingsDatabase::read(const fs::path& file) {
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
    execute(connection, "PRAGMA locking_mode=EXCLUSIVE");

    const Statement verdict = prepare(connection, "PRAGMA integrity_check(1)");
    if (!step(verdict) || text_at(verdict, 0) != "ok") throw DamagedDatabase("the file fails its integrity check");
    const bool has_table = step(prepare(connection, "SELECT 1 FROM sqlite_master WHERE name = 'settings'"));
    return has_table ? read_rows(connection) : SettingMap();
}

SettingsDatabase::SettingsDatabase(const fs::path& file) {
    // SQLite would open it all the same, and leave read-only side files that outlast the cause.
    if (faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT) throw Error(std::strerror(errno));
    connection_ = open(uri_of(file), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    execute(connection_, "PRAGMA synchronous=NORMAL; PRAGMA journal_mode=WAL;"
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
