/*
 * Checks that settings last on disk through restarts, kills, damage, odd links and folders that
 * cannot be written. A SettingsFile ties the settings:: functions to the database in one folder
 * for as long as it lives, so a test usually plays one run in a block, lets the block close the
 * file, and opens it again to see what was kept. Trouble is made from outside: by plain SQLite, by
 * bytes written over the files, by permissions and limits, and by forked processes that kill
 * themselves or are killed. The notices meant for the player are shared by all runs in a test and
 * are emptied by each log::take_notices(), so where it is called decides which runs a check
 * covers.
 */
#include "engine/platform/settings.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/platform/settings_file.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <fstream>
#include <limits>
#include <sstream>
#include <thread>

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string bytes_of(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// The statements in the text run in turn up to the first that fails. A failure is recorded and the
// test goes on.
void run_sql(sqlite3* database, const std::string& sql) {
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
}

/// What a writer killed in the middle of a transaction leaves in rollback mode: the file, over which some of the
/// transaction's pages have been written, and the journal that holds what they were. Before the transaction, coins
/// are 5, the keys "row 1" to "row 100" hold `old_row`, and the table "other" holds one row. The transaction sets
/// coins to 6 and every row to another text of the same length.
struct LeftMidTransaction {
    std::string file;
    std::string journal;
    /// Where the page of "other" begins, which the transaction leaves alone.
    std::size_t other_page = 0;
    std::size_t page_size = 0;
};

// The same text as printf('%.500c', 'o') makes in the SQL below; the two must change together.
const std::string old_row(500, 'o');

// Lets SQLite make both files itself: it copies their bytes while the transaction is open, then
// rolls back and removes the writer's database. The caller writes the bytes out again under the
// names that a test needs.
LeftMidTransaction left_mid_transaction(const fs::path& folder) {
    const fs::path writer = folder / "writer.db";
    sqlite3* database = nullptr;
    sqlite3_open(writer.c_str(), &database);
    // The DELETE mode gives a rollback journal and no write-ahead log. The 100 rows of 500
    // characters come to 50 000 bytes, while a cache of 10 pages holds 40 960 at 4096 bytes a
    // page, so an update of all rows cannot stay in memory.
    run_sql(database, "PRAGMA journal_mode=DELETE; PRAGMA cache_size=10;"
                      "CREATE TABLE settings(key TEXT PRIMARY KEY, value); CREATE TABLE other(x);"
                      "INSERT INTO other VALUES (1); INSERT INTO settings VALUES ('coins', 5);"
                      "WITH RECURSIVE row(number) AS (SELECT 1 UNION ALL SELECT number + 1 FROM row WHERE number < 100)"
                      "INSERT INTO settings SELECT 'row ' || number, printf('%.500c', 'o') FROM row");
    LeftMidTransaction left;
    // Takes the first column of the first row, so the query must give at least one row.
    const auto number = [&](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_ROW);
        const auto value = static_cast<std::size_t>(sqlite3_column_int64(statement, 0));
        sqlite3_finalize(statement);
        return value;
    };
    left.page_size = number("PRAGMA page_size");
    // SQLite counts pages from 1: a root page of 3 with pages of 4096 bytes begins at byte 8192.
    left.other_page = (number("SELECT rootpage FROM sqlite_master WHERE name = 'other'") - 1) * left.page_size;
    const std::string committed = bytes_of(writer);
    // More pages than the cache holds, so that some are written over the file before the commit.
    run_sql(database, "BEGIN; UPDATE settings SET value = CASE key WHEN 'coins' THEN 6 ELSE printf('%.500c', 'n') END");
    // Both copies must be taken before the ROLLBACK, which restores the file and deletes the
    // journal.
    left.file = bytes_of(writer);
    left.journal = bytes_of(writer.string() + "-journal");
    run_sql(database, "ROLLBACK");
    sqlite3_close(database);
    fs::remove(writer);
    // Had no page been written early, the file would equal the committed one, and the tests would
    // pass with nothing to play back.
    EXPECT_NE(left.file, committed);
    EXPECT_FALSE(left.journal.empty());
    return left;
}

/// No file can grow while this lives.
class FullDisk {
public:
    // A write beyond the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write fails with an error instead, as it does on a full disk.
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &usual_);
        // Only the soft limit drops to 0. A process without privileges could not raise the hard
        // one again in the destructor.
        const rlimit none{0, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        // The limit goes first, so that the usual handler is never in place while writes still run
        // into it.
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit usual_{};
};

// Gives each test an empty folder of its own and removes it afterwards. file_ is only a path:
// nothing exists there until a SettingsFile, run_sql() or the test itself makes it.
class SettingsTest : public testing::Test {
protected:
    SettingsTest() {
        // Permissions mean nothing to root.
        constexpr uid_t nobody = 65534;
        if (is_root_) {
            // Only the effective user changes. The real one stays root, which lets the destructor
            // change back.
            EXPECT_EQ(seteuid(nobody), 0);
        }
        // The name holds a space and characters with a meaning in URIs and format strings, so a
        // path that is put into either without escaping would not lead here. mkdtemp() replaces
        // the X's in place.
        std::string name = fs::temp_directory_path() / "skarrow 100%?#-XXXXXX";
        folder_ = mkdtemp(name.data());
        file_ = folder_ / "settings.db";
        // Drops what came before, so that the notices a test takes are its own.
        log::take_notices();
    }
    ~SettingsTest() override {
        // A test may end with the folder still read-only, and then nothing in it could be removed.
        fs::permissions(folder_, fs::perms::owner_all);
        fs::remove_all(folder_);
        if (is_root_) {
            EXPECT_EQ(seteuid(0), 0);
        }
    }

    // One whole run of the game. There is no commit() here: the value is written as the
    // SettingsFile is destroyed.
    void store_coins(int coins) const {
        const SettingsFile file(folder_);
        settings::set_int("coins", coins);
    }
    // The default of -1 differs from every value the tests store, so it means that no coins were
    // found. This is a full opening too: it can set a damaged file aside and raise the notice for
    // it.
    int stored_coins() const {
        const SettingsFile file(folder_);
        return settings::get_int("coins", -1);
    }
    /// Leaves the commit in the write-ahead log, as a killed game does.
    void store_coins_and_die(int coins) const {
        if (fork() == 0) {
            SettingsFile file(folder_);
            settings::set_int("coins", coins);
            file.commit();
            // SIGKILL runs no destructors, so the file is not closed and the log is not merged
            // into it.
            raise(SIGKILL);
        }
        // Once the child has been reaped, its locks are gone and the folder can be opened again.
        wait(nullptr);
    }
    // Goes around SettingsFile to store what the game itself would not, and creates the file if
    // there is none. The call inside is qualified because the plain name would find this member.
    void run_sql(const std::string& sql) const {
        sqlite3* database = nullptr;
        sqlite3_open(file_.c_str(), &database);
        engine::run_sql(database, sql);
        sqlite3_close(database);
    }
    void remove_all_files() const {
        for (const auto& entry : fs::directory_iterator(folder_)) fs::remove_all(entry);
    }
    // Changes the folder and its direct entries, but nothing deeper. Without the write bit of the
    // folder, no file can be created, renamed or removed in it, which includes a journal or a log.
    void set_writable(bool writable) const {
        const auto change = writable ? fs::perm_options::add : fs::perm_options::remove;
        for (const auto& entry : fs::directory_iterator(folder_))
            fs::permissions(entry, fs::perms::owner_write, change);
        fs::permissions(folder_, fs::perms::owner_write, change);
    }

    // Set before the constructor's body gives up root, so it remembers who started the test.
    const bool is_root_ = geteuid() == 0;
    fs::path folder_;
    fs::path file_;
};

TEST_F(SettingsTest, ValuesKeepTheirTypesAcrossRuns) {
    // Seven bytes: two digits, a NUL, a space, two for the ü and one for the quote. The length is
    // passed because the NUL would otherwise end the text.
    const std::string text("12\0 ü'", 7);
    {
        SettingsFile file(folder_);
        settings::set_int("erased by all", 1);
        // Committed before erase_all(), so the value has to disappear from the disk and not just
        // from memory. The same holds for "erased", whose removal is left to the closing of the
        // file.
        file.commit();
        settings::erase_all();
        settings::set_int("int", -7);
        settings::set_float("float", 0.1f);
        settings::set_float("whole float", 3);
        settings::set_string("text", text);
        settings::set_string("digits", "1700");
        settings::set_int("erased", 1);
        file.commit();
        settings::erase("erased");
    }
    // Closing the file empties the settings, so what is read below comes from the disk.
    EXPECT_FALSE(settings::has("int"));

    const SettingsFile file(folder_);
    EXPECT_EQ(settings::get_int("int"), -7);
    EXPECT_EQ(settings::get_float("float"), 0.1f);
    // Widened to a double, 0.1f is 0.10000000149, and those digits must not show in the text.
    EXPECT_EQ(settings::as_text("float"), "0.1");
    EXPECT_EQ(settings::get_string("text"), text);
    // Values are not converted between types: a float of 3 is no int, the text "1700" is no number
    // and an int is no float, so each read gives its default of 9.
    EXPECT_EQ(settings::get_int("whole float", 9), 9);
    EXPECT_EQ(settings::get_int("digits", 9), 9);
    EXPECT_EQ(settings::get_float("int", 9), 9);
    EXPECT_FALSE(settings::has("erased"));
    EXPECT_FALSE(settings::has("erased by all"));
    EXPECT_THAT(log::take_notices(), IsEmpty());
}

TEST_F(SettingsTest, WildValuesReadAsSensibleOnes) {
    store_coins(1);
    // 1 << 40 does not fit into an int, and SQLite reads 1e999 as infinity; such numbers come back
    // as the nearest end of the range. A null and a blob count as no value at all and give the
    // default.
    run_sql("INSERT INTO settings VALUES ('huge', 1 << 40), ('low', -(1 << 40)), ('vast', 1e999), ('null', NULL), "
            "('blob', x'00ff')");
    const SettingsFile file(folder_);
    EXPECT_EQ(settings::get_int("huge"), std::numeric_limits<int>::max());
    EXPECT_EQ(settings::get_int("low"), std::numeric_limits<int>::min());
    EXPECT_EQ(settings::get_float("vast"), std::numeric_limits<float>::max());
    EXPECT_EQ(settings::get_int("null", 4), 4);
    EXPECT_EQ(settings::get_string("blob", "none"), "none");
    // A yes is a stored 1 and nothing else.
    for (const char* key : {"huge", "low", "vast", "null", "blob", "missing"})
        EXPECT_FALSE(settings::get_flag(key)) << key;
    settings::set_flag("seen", true);
    EXPECT_EQ(settings::get_int("seen"), 1);
    EXPECT_TRUE(settings::get_flag("seen"));

    settings::set_float("gold", 25);
    // A NaN is not stored, and the value before it stays.
    settings::set_float("gold", std::nanf(""));
    EXPECT_EQ(settings::get_float("gold"), 25);
}

TEST_F(SettingsTest, AnUnchangedValueIsNotWrittenAgain) {
    SettingsFile file(folder_);
    settings::set_int("coins", 5);
    file.commit();
    // A transaction that writes something changes the log, so equal bytes afterwards show that the
    // second commit wrote nothing. Erasing a key that does not exist counts as no change either.
    const std::string log_before = bytes_of(file_.string() + "-wal");
    settings::set_int("coins", 5);
    settings::erase("never set");
    file.commit();
    EXPECT_TRUE(bytes_of(file_.string() + "-wal") == log_before);
}

// Each commit changes three values that can be checked against one another. Whatever moment the
// kill hits, all three must come from the same commit.
TEST_F(SettingsTest, APurchaseIsWholeWheneverTheProcessIsKilled) {
    constexpr int budget = 1'000'000;
    // The receipt takes several database pages, so a commit is more than a single write. Its
    // letter follows from the count: 27 cars give 27 % 26 = 1, a text of b's.
    const auto receipt = [](int cars) { return std::string(20'000, static_cast<char>('a' + cars % 26)); };
    int cars_before = 0;
    for (int round = 0; round < 40; ++round) {
        std::array<int, 2> first_commit{};
        ASSERT_EQ(pipe(first_commit.data()), 0);
        const pid_t buyer = fork();
        if (buyer == 0) {
            SettingsFile file(folder_);
            for (int cars = settings::get_int("cars") + 1;; ++cars) {
                settings::set_int("cars", cars);
                settings::set_string("receipt", receipt(cars));
                settings::set_int("wallet", budget - cars);
                file.commit();
                // Tells the parent that the first commit is done. After that the descriptor is -1,
                // since closing the old number again could hit a file that has been given it in
                // the meantime.
                close(std::exchange(first_commit[1], -1));
            }
        }
        // The parent has to close its own writing end, or the read() below would never see the end
        // of the pipe.
        close(first_commit[1]);
        char nothing = 0;
        EXPECT_EQ(read(first_commit[0], &nothing, 1), 0);
        close(first_commit[0]);
        // Moves the kill on by 370 microseconds a round, from 0 to 14 430, so that it falls on
        // different steps of a commit.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 370));
        kill(buyer, SIGKILL);
        waitpid(buyer, nullptr, 0);

        const SettingsFile file(folder_);
        const int cars = settings::get_int("cars");
        // The exchange gives the count of the round before and stores the new one. It must have
        // grown, as the parent waited for at least one commit in this round.
        ASSERT_GT(cars, std::exchange(cars_before, cars));
        ASSERT_EQ(settings::get_int("wallet"), budget - cars);
        ASSERT_TRUE(settings::get_string("receipt") == receipt(cars));
    }
    EXPECT_THAT(log::take_notices(), IsEmpty());
}

TEST_F(SettingsTest, ADamagedFileIsKeptAndThePlayerTold) {
    store_coins(5);
    const std::string sound = bytes_of(file_);
    const std::size_t page = 4096;
    // Ranges from files that are no database, through ones cut short, to one whose first page is
    // whole while the pages after it are overwritten.
    const std::vector<std::string> damaged = {
        "x",
        std::string(2 * page, 'x'),
        sound.substr(0, page),
        sound.substr(0, sound.size() - 3),
        sound.substr(0, page) + std::string(sound.size() - page, '\xFF'),
    };
    for (std::size_t index = 0; index < damaged.size(); ++index) {
        SCOPED_TRACE(index);
        std::ofstream(file_, std::ios::binary) << damaged[index];
        // This opening sets the file aside and starts empty. The two after it find a sound file,
        // so the three together give one notice.
        EXPECT_EQ(stored_coins(), -1);
        store_coins(6);
        EXPECT_EQ(stored_coins(), 6);
        EXPECT_THAT(log::take_notices(), ElementsAre(HasSubstr("damaged")));
    }
    // The copies are numbered from 1 and none replaces an earlier one: the five rounds leave
    // damaged-1 to damaged-5.
    for (std::size_t index = 0; index < damaged.size(); ++index)
        EXPECT_TRUE(bytes_of(file_.string() + ".damaged-" + std::to_string(index + 1)) == damaged[index]) << index;
}

TEST_F(SettingsTest, ATableOfAnotherShapeIsKeptAndThePlayerTold) {
    // True marks a table that is used as it is. The second is one of them because SQLite ignores
    // case in names, treats VARCHAR as text and leaves values in a blob column unconverted. A
    // value column of type TEXT, by contrast, would turn the 5 into the text '5'.
    const std::vector<std::pair<std::string, bool>> tables = {
        {"CREATE TABLE settings(key TEXT PRIMARY KEY, value); INSERT INTO settings VALUES ('coins', 5)", true},
        {"CREATE TABLE \"SETTINGS\"(Key VARCHAR(40) NOT NULL PRIMARY KEY, VALUE blob); "
         "INSERT INTO settings VALUES ('coins', 5)",
         true},
        // Each of these stores or gives back something else than it was given, or refuses the game's writes.
        {"CREATE TABLE settings(key TEXT PRIMARY KEY, value TEXT); INSERT INTO settings VALUES ('coins', 5)", false},
        {"CREATE TABLE settings(key TEXT PRIMARY KEY, value NUMERIC); INSERT INTO settings VALUES ('coins', 5)", false},
        {"CREATE TABLE settings(key TEXT PRIMARY KEY, value, added NOT NULL)", false},
        {"CREATE TABLE settings(key INTEGER PRIMARY KEY, value); INSERT INTO settings VALUES (1, 5)", false},
        {"CREATE TABLE settings(key NUMERIC PRIMARY KEY, value); INSERT INTO settings VALUES ('coins', 5)", false},
        {"CREATE TABLE settings(key TEXT, value); INSERT INTO settings VALUES ('coins', 5)", false},
        {"CREATE TABLE settings(key TEXT PRIMARY KEY, value) WITHOUT ROWID; INSERT INTO settings VALUES ('coins', 5)",
         false},
        {"CREATE TABLE settings(value, key TEXT PRIMARY KEY, extra)", false},
        {"CREATE TABLE stored(key TEXT PRIMARY KEY, value); CREATE VIEW settings AS SELECT * FROM stored", false},
        {"CREATE TABLE stored(key TEXT PRIMARY KEY, value); CREATE INDEX Settings ON stored(value)", false},
    };
    for (const auto& [sql, is_ours] : tables) {
        SCOPED_TRACE(sql);
        // With the folder empty again, a file set aside in this round gets the number 1.
        remove_all_files();
        run_sql(sql);
        const std::string stored = bytes_of(file_);
        EXPECT_EQ(stored_coins(), is_ours ? 5 : -1);
        // Each() also holds for an empty list, so one matcher serves both cases.
        EXPECT_THAT(log::take_notices(), AllOf(SizeIs(is_ours ? 0 : 1), Each(HasSubstr("damaged"))));
        store_coins(6);
        EXPECT_EQ(stored_coins(), 6);
        EXPECT_THAT(log::take_notices(), IsEmpty());
        if (!is_ours) {
            EXPECT_TRUE(bytes_of(file_.string() + ".damaged-1") == stored);
        }
    }
}

TEST_F(SettingsTest, AFileLeftMidTransactionIsRolledBackOrElseKeptAsItWas) {
    // Counts the rows that still hold the text from before the transaction: 100 after a full
    // rollback, 0 when the settings start empty.
    const auto old_rows = [] {
        int count = 0;
        for (int number = 1; number <= 100; ++number)
            count += settings::get_string(fmt::format("row {}", number)) == old_row;
        return count;
    };
    for (const bool is_damaged : {false, true}) {
        SCOPED_TRACE(is_damaged ? "damaged" : "sound");
        remove_all_files();
        LeftMidTransaction left = left_mid_transaction(folder_);
        // A page that the journal does not restore.
        if (is_damaged) left.file.replace(left.other_page, left.page_size, left.page_size, '\xFF');
        // The temporary stream is closed at the end of the statement, so the bytes are in the file
        // before it is opened below.
        std::ofstream(file_, std::ios::binary) << left.file;
        std::ofstream(file_.string() + "-journal", std::ios::binary) << left.journal;
        {
            const SettingsFile file(folder_);
            // The damage lies outside the settings table, yet the whole file is given up: coins
            // read as -1 and not as the 5 that the journal would bring back.
            EXPECT_EQ(settings::get_int("coins", -1), is_damaged ? -1 : 5);
            EXPECT_EQ(old_rows(), is_damaged ? 0 : 100);
            settings::set_int("cars", 1);
        }
        EXPECT_THAT(log::take_notices(), AllOf(SizeIs(is_damaged ? 1 : 0), Each(HasSubstr("damaged"))));
        {
            // A second opening shows that the first one left its result on the disk and did not
            // just hold it in memory.
            const SettingsFile file(folder_);
            EXPECT_EQ(settings::get_int("coins", -1), is_damaged ? -1 : 5);
            EXPECT_EQ(old_rows(), is_damaged ? 0 : 100);
            EXPECT_EQ(settings::get_int("cars"), 1);
        }
        if (is_damaged) {
            // The copy equals the bytes from before the opening, so the journal must not be played
            // back into the original first. SQLite looks for a journal under the database's name
            // plus "-journal", so the two must be renamed alike to stay a pair.
            EXPECT_TRUE(bytes_of(file_.string() + ".damaged-1") == left.file);
            EXPECT_TRUE(bytes_of(file_.string() + ".damaged-1-journal") == left.journal);
        }
    }
}

TEST_F(SettingsTest, AJournalIsPlayedBackWithoutTheTemporaryFolderOrElseInIt) {
    const char* usual = std::getenv("TMPDIR");
    // Copied because setenv() may change what getenv() points to. Later the pointer is only tested
    // for null.
    const std::string usual_temporary = usual ? usual : "";
    const std::pair<const char*, std::function<void(bool)>> obstacles[] = {
        {"no temporary folder",
         [&](bool on) {
             // If TMPDIR was not set at first, switching off also passes through this branch, and
             // the line after it then removes the variable.
             on || !usual ? void(setenv("TMPDIR", (folder_ / "missing").c_str(), 1))
                          : void(setenv("TMPDIR", usual_temporary.c_str(), 1));
             if (!on && !usual) unsetenv("TMPDIR");
         }},
        {"a data folder that cannot be written", [&](bool on) { set_writable(!on); }},
    };
    // Each round takes one place for temporary files away, and the journal must be played back all
    // the same.
    for (const auto& [name, obstruct] : obstacles) {
        SCOPED_TRACE(name);
        remove_all_files();
        const LeftMidTransaction left = left_mid_transaction(folder_);
        std::ofstream(file_, std::ios::binary) << left.file;
        std::ofstream(file_.string() + "-journal", std::ios::binary) << left.journal;
        obstruct(true);
        {
            // An optional lets the opening stand inside EXPECT_NO_THROW while the file lives on
            // for the reads below.
            std::optional<SettingsFile> file;
            EXPECT_NO_THROW(file.emplace(folder_));
            EXPECT_EQ(settings::get_int("coins", -1), 5);
            EXPECT_EQ(settings::get_string("row 100"), old_row);
        }
        obstruct(false);
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename());
        // The journal is still beside the file, so it was played back elsewhere, and no working
        // copy is left in this folder.
        EXPECT_THAT(names, UnorderedElementsAre("settings.db", "settings.db-journal"));
    }
    EXPECT_THAT(log::take_notices(), IsEmpty());
}

TEST_F(SettingsTest, AFileThatIsALinkIsReadWithTheLogBesideWhatItLinksTo) {
    const fs::path target = folder_ / "elsewhere" / "progress.db";
    fs::create_directory(target.parent_path());
    // A relative link is resolved from the folder that holds it, not from the working directory.
    fs::create_symlink("elsewhere/progress.db", file_);
    store_coins(4);
    // A purchase that only the log holds.
    if (fork() == 0) {
        SettingsFile file(folder_);
        settings::set_int("coins", 1);
        settings::set_int("cars", 1);
        file.commit();
        raise(SIGKILL);
    }
    wait(nullptr);
    // Makes sure that there is a log and that it lies beside the target, or the reads below would
    // prove nothing about it.
    ASSERT_TRUE(fs::is_regular_file(target.string() + "-wal"));
    {
        const SettingsFile file(folder_);
        // The database itself still holds 4 coins and no car. Looking for the log beside the link
        // would give those old values.
        EXPECT_EQ(settings::get_int("coins"), 1);
        EXPECT_EQ(settings::get_int("cars"), 1);
        settings::set_int("coins", 0);
        settings::set_int("hats", 1);
    }
    {
        const SettingsFile file(folder_);
        EXPECT_EQ(settings::get_int("coins"), 0);
        EXPECT_EQ(settings::get_int("cars"), 1);
        EXPECT_EQ(settings::get_int("hats"), 1);
    }
    EXPECT_THAT(log::take_notices(), IsEmpty());

    // The damaged file is set aside where it is, and the link leads to the new one.
    std::ofstream(target) << "garbage";
    store_coins(6);
    EXPECT_THAT(log::take_notices(), ElementsAre(HasSubstr("damaged")));
    // The copy takes its name from the target, not from the link.
    EXPECT_EQ(bytes_of(target.string() + ".damaged-1"), "garbage");
    EXPECT_TRUE(fs::is_symlink(file_));
    EXPECT_EQ(stored_coins(), 6);
}

TEST_F(SettingsTest, AValueFarLongerThanAnyTheGameStoresReadsAsItsDefaultWithoutBeingRead) {
    constexpr std::size_t longest = 1 << 20;
    store_coins(5);
    // hex() writes two digits for each byte, so 4 * longest bytes become a text of 8 * longest
    // characters, and longest / 2 bytes one of exactly longest, which must still be read.
    run_sql(fmt::format("INSERT INTO settings VALUES ('DAILY_REWARD_DATA', replace(hex(zeroblob({})), '0', '|')),"
                        "('blob', zeroblob({})), ('longest', replace(hex(zeroblob({})), '0', 'x'))",
                        4 * longest, 8 * longest, longest / 2));
    // Sets the peak back to the present use. The inserts above held the long values whole and
    // would otherwise count in the check at the end.
    sqlite3_memory_highwater(1);
    testing::internal::CaptureStderr();
    {
        const SettingsFile file(folder_);
        std::istringstream warnings(testing::internal::GetCapturedStderr());
        std::vector<std::string> lines;
        for (std::string line; std::getline(warnings, line);) lines.push_back(line);
        // Each value that is passed over is named in a warning on stderr. The player gets no
        // notice of it, as the last check shows.
        EXPECT_THAT(lines, UnorderedElementsAre(HasSubstr("\"DAILY_REWARD_DATA\""), HasSubstr("\"blob\"")));
        EXPECT_FALSE(settings::has("DAILY_REWARD_DATA"));
        EXPECT_EQ(settings::get_string("longest").size(), longest);
        EXPECT_EQ(settings::get_int("coins"), 5);
    }
    // SQLite never held either of them whole.
    EXPECT_LT(sqlite3_memory_highwater(0), 8 * longest);
    EXPECT_THAT(log::take_notices(), IsEmpty());
}

TEST_F(SettingsTest, ADamagedFileThatCannotBeMovedYetIsNotOverwritten) {
    std::ofstream(file_) << "garbage";
    set_writable(false);
    {
        SettingsFile file(folder_);
        settings::set_int("coins", 6);
        file.commit();
        // The folder becomes writable while the file is still open, so that its destructor can
        // move the garbage aside and write the coins that commit() could not.
        set_writable(true);
    }
    EXPECT_EQ(bytes_of(file_.string() + ".damaged-1"), "garbage");
    EXPECT_EQ(stored_coins(), 6);
}

TEST_F(SettingsTest, ASecondCopyRefusesToStartAndDisturbsNothing) {
    // A start clears away files with such names. The second copy has to be refused before it gets
    // that far, because the first may still be writing this one.
    const fs::path being_written = folder_ / ".device_identifier.12-0.new";
    {
        const SettingsFile first(folder_);
        settings::set_int("coins", 5);
        std::ofstream(being_written) << "unfinished";
        EXPECT_THAT([&] { SettingsFile second(folder_); }, ThrowsMessage<Error>(HasSubstr("already running")));
    }
    EXPECT_TRUE(fs::exists(being_written));
    EXPECT_EQ(stored_coins(), 5);
}

// The second game must be refused while the first plays, and must not spoil what the first has yet
// to save. Once the first has ended, a symbolic link to its file is fine to play on.
TEST_F(SettingsTest, TwoDataFoldersThatShareAFileNeverPlayOnItTogether) {
    const fs::path other = folder_ / "other";
    const fs::path other_file = other / "settings.db";
    const auto link = [&] { fs::create_symlink(file_, other_file); };
    struct Share {
        const char* name;
        std::function<void()> share;
        bool is_made_while_first_plays;
        /// Of the second game as the first plays, and after it: none when it may then play on what the first left.
        const char* refusal;
        const char* refusal_after;
    };
    // A hard link does not tell where the other name is, so the file is refused even after the
    // first game has ended. A symbolic link leads to the one real file and the log beside it.
    const Share shares[] = {
        {"a link", link, false, "already running", nullptr},
        {"a link made while the first plays", link, true, "already running", nullptr},
        {"a link to a file not made yet", link, false, "already running", nullptr},
        {"a hard link made while the first plays", [&] { fs::create_hard_link(file_, other_file); }, true,
         "already running", "other names"},
        {"a link in place of the log",
         [&] {
             {
                 const SettingsFile own(other);
                 settings::set_int("coins", 500);
             }
             // The second folder has a database of its own, with 500 coins, but its log would be
             // that of the first game. The two do not belong together, so this is refused at both
             // times.
             fs::create_symlink(file_.string() + "-wal", other_file.string() + "-wal");
         },
         false, "is a link", "is a link"},
    };
    for (const Share& share : shares) {
        SCOPED_TRACE(share.name);
        remove_all_files();
        fs::create_directory(other);
        if (!share.is_made_while_first_plays) share.share();
        {
            SettingsFile first(folder_);
            settings::set_int("coins", 20'000);
            first.commit();
            if (share.is_made_while_first_plays) share.share();
            EXPECT_THAT([&] { SettingsFile second(other); }, ThrowsMessage<Error>(HasSubstr(share.refusal)));
            EXPECT_EQ(settings::get_int("coins"), 20'000);
            // Written after the refusal, so the 10 000 found later show that the first game could
            // go on saving.
            settings::set_int("coins", 10'000);
        }
        if (share.refusal_after) {
            EXPECT_THAT([&] { SettingsFile second(other); }, ThrowsMessage<Error>(HasSubstr(share.refusal_after)));
            // Takes the second name of a hard-linked file away before stored_coins() opens it from
            // the first folder.
            fs::remove_all(other);
        } else {
            const SettingsFile second(other);
            EXPECT_EQ(settings::get_int("coins"), 10'000);
        }
        EXPECT_EQ(stored_coins(), 10'000);
    }
    EXPECT_THAT(log::take_notices(), IsEmpty());
}

TEST_F(SettingsTest, WhatAKilledGameLeftUnfinishedIsClearedAwayAtTheStart) {
    const fs::path outside = folder_ / "outside";
    fs::create_directory(outside);
    std::ofstream(outside / "kept") << "not the game's";
    std::ofstream(folder_ / ".device_identifier.12-0.new") << "unfinished";
    fs::create_directory(folder_ / ".settings-recovery-aBc123");
    std::ofstream(folder_ / ".settings-recovery-aBc123" / "settings.db") << "a copy";
    // A link with the name of a recovery folder. The cleaning removes the real folder with its
    // contents, but neither this link nor what lies behind it.
    fs::create_directory_symlink(outside, folder_ / ".settings-recovery-dEf456");
    { const SettingsFile file(folder_); }

    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename());
    EXPECT_THAT(names, UnorderedElementsAre(".settings-recovery-dEf456", "outside", "settings.db"));
    EXPECT_EQ(bytes_of(outside / "kept"), "not the game's");
}

TEST_F(SettingsTest, AnUnreadableFileRefusesTheStartRatherThanBeReplaced) {
    store_coins(5);
    // The folder stays writable, so the file could be moved aside and replaced. A file that cannot
    // be read must not be taken for a damaged one.
    fs::permissions(file_, fs::perms::owner_write);
    EXPECT_THAT([&] { SettingsFile file(folder_); }, ThrowsMessage<Error>(HasSubstr("cannot read")));
    fs::permissions(file_, fs::perms::owner_all);
    EXPECT_EQ(stored_coins(), 5);
}

TEST_F(SettingsTest, WhileNothingCanBeWrittenTheGameSaysSoOnceAndLosesNothing) {
    // Filled while the disk is to be full; resetting it lifts the limit again.
    std::optional<FullDisk> full_disk;
    const std::map<std::string, std::function<void(bool)>> obstacles = {
        {"read-only file", [&](bool on) { fs::permissions(file_, on ? fs::perms::owner_read : fs::perms::owner_all); }},
        {"read-only folder", [&](bool on) { set_writable(!on); }},
        {"full disk", [&](bool on) { on ? void(full_disk.emplace()) : full_disk.reset(); }},
    };
    for (const auto& [name, obstruct] : obstacles) {
        for (const bool was_killed : {false, true}) {
            SCOPED_TRACE(name + (was_killed ? " after a kill" : ""));
            // After a kill the 5 coins are still in the log, so the game has to read that too
            // while it can write nothing.
            was_killed ? store_coins_and_die(5) : store_coins(5);
            obstruct(true);
            {
                SettingsFile file(folder_);
                for (int frame = 0; frame < 3; ++frame) {
                    // Each frame builds on the value in memory: 5 becomes 6, 7 and 8 though no
                    // commit reaches the disk. The three failures give a single notice.
                    settings::set_int("coins", settings::get_int("coins") + 1);
                    file.commit();
                }
                // Must come before the end of the block, because the destructor makes the last
                // attempt to save.
                obstruct(false);
            }
            EXPECT_THAT(log::take_notices(), ElementsAre(HasSubstr("cannot be saved")));
            EXPECT_EQ(stored_coins(), 8);
        }
    }
}

TEST_F(SettingsTest, AFolderThatCannotBeMadeYetIsMadeLater) {
    set_writable(false);
    {
        // The folder "data" does not exist and cannot be created yet. Opening succeeds all the
        // same, and the values wait in memory.
        SettingsFile file(folder_ / "data");
        settings::set_int("coins", 5);
        file.commit();
        // From here on the folder can be made, which is left to the destructor at the end of the
        // block.
        set_writable(true);
    }
    EXPECT_THAT(log::take_notices(), ElementsAre(HasSubstr("cannot be saved")));
    const SettingsFile file(folder_ / "data");
    EXPECT_EQ(settings::get_int("coins"), 5);
}

} // namespace
} // namespace engine
