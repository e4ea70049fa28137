/*
 * Keeps integer settings in a SQLite table and falls back to an in-memory database when the file
 * cannot be used. Opening checks the -wal, then the database, and sorts a failure into damage,
 * which moves the file away and starts a fresh one, or unavailability, which leaves it alone; keys
 * that could be read are written into whichever store results. Public calls take mutex_ and then
 * use helpers that expect it to be held already. Reads and writes share statements prepared once
 * per opening, so each use must end in a Reset().
 */
#include "platform/storage/StoredSettings.hpp"

#include <sqlite3.h>

#include <cstdint>
#include <limits>
#include <memory>

#include "platform/device/DataFolder.hpp"
#include "platform/log/Log.hpp"
#include "platform/storage/DamagedDatabase.hpp"
#include "platform/storage/SalvagedKeys.hpp"
#include "platform/storage/WalCheck.hpp"

namespace eng {
namespace {

// WAL with synchronous NORMAL: a commit is in the -wal file (written, not yet synced) before the
// call returns, which survives the game being killed or crashing; only a power cut or kernel crash
// can drop the last few commits. FULL would add an fsync to every write (several ms on phone
// flash), and the coin counters write often from the main thread.
constexpr const char* kPragmas = "PRAGMA synchronous = NORMAL;";
// INTEGER is only a column affinity: SQLite will still store a text, real or blob here, which is
// why ReadLocked() checks the type of what it reads.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER)";
// A call that meets another connection's lock can block for up to two seconds, with mutex_ held
// throughout.
constexpr int kBusyTimeoutMs = 2000;

// Guards the slot, not the store in it. Reopen() holds this and then takes the store's mutex_, so
// code that holds mutex_ must not call Instance().
std::mutex& InstanceMutex() {
    static std::mutex mutex;
    return mutex;
}

// The engine's own store: one per process.
std::unique_ptr<StoredSettings>& InstanceSlot() {
    static std::unique_ptr<StoredSettings> instance;
    return instance;
}

// Uses symlink_status so that a dangling link counts as something there. A status that cannot be
// read also counts, since its type is not "not_found"; only a clear absence of all three files
// gives false.
bool AnythingAt(const std::filesystem::path& file) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-journal"}) {
        std::filesystem::path candidate = file;
        candidate += suffix;
        if (std::filesystem::symlink_status(candidate, ec).type() !=
            std::filesystem::file_type::not_found) {
            return true;
        }
    }
    return false;
}

// quick_check reports one problem per line; the log wants one line.
std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n') c = ' ';
    }
    return text;
}

std::string Quoted(const std::string& key) {
    return "\"" + key + "\"";
}

const char* TypeName(int type) {
    switch (type) {
        case SQLITE_FLOAT:
            return "a real";
        case SQLITE_TEXT:
            return "a text";
        case SQLITE_BLOB:
            return "a blob";
        case SQLITE_NULL:
            return "a null";
        default:
            return "an unknown";
    }
}

}  // namespace

StoredSettings::StoredSettings() {
    OpenInMemory();
}

StoredSettings::StoredSettings(const std::filesystem::path& file) {
    Open(file);
}

// Takes the lock so that a call still running on another thread finishes before the statements and
// connection go.
StoredSettings::~StoredSettings() {
    std::lock_guard lock(mutex_);
    CloseLocked();
}

StoredSettings& StoredSettings::Instance() {
    std::lock_guard lock(InstanceMutex());
    auto& instance = InstanceSlot();
    if (!instance) instance = std::make_unique<StoredSettings>(DefaultPath());
    return *instance;
}

std::filesystem::path StoredSettings::DefaultPath() {
    return DataFolder::Path() / "settings.db";
}

void StoredSettings::Reopen(const std::filesystem::path& file) {
    std::lock_guard lock(InstanceMutex());
    auto& instance = InstanceSlot();
    if (instance) {
        instance->Open(file);
    } else {
        instance = std::make_unique<StoredSettings>(file);
    }
}

void StoredSettings::ReopenInMemory() {
    std::lock_guard lock(InstanceMutex());
    auto& instance = InstanceSlot();
    if (instance) {
        instance->OpenInMemory();
    } else {
        instance = std::make_unique<StoredSettings>();
    }
}

// Leaves the store in one of three states: on the given file with path_ set, in memory with path_
// empty, or, if even memory fails, with no statements at all. path_ is set only after TryOpen()
// reports Ready, because IsInMemory() is judged by it alone.
void StoredSettings::Open(const std::filesystem::path& file) {
    std::lock_guard lock(mutex_);
    CloseLocked();
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Has to come before TryOpen(): once SQLite opens the database, it may already have replayed
    // or dropped the -wal.
    SetAsideWalIfBad(file);

    Attempt attempt = TryOpen(file.string(), true);
    if (attempt.outcome == Outcome::Ready) {
        path_ = file;
        return;
    }
    // Whatever still reads cleanly goes into the store that replaces this one; a file that
    // can be read but not written lends its keys to the session in memory.
    SalvagedKeys rescued = SalvagedKeys::Read(connection_.Handle());
    // Remembered now because attempt is overwritten by the second TryOpen(), while the last line
    // of this method still needs to know where the rescued keys came from.
    const bool damaged = attempt.outcome == Outcome::Damaged;
    CloseLocked();
    // Tried only for a file that is not damaged and gave no keys through the normal connection,
    // which must be closed by then.
    if (!damaged && rescued.kept.empty()) rescued = ReadWithoutWal(file);
    // The check for files on disk skips the move when there is nothing to move, and the code goes
    // straight on to the memory store.
    if (attempt.outcome == Outcome::Damaged && AnythingAt(file)) {
        std::string moveError;
        if (auto aside = SetAsideDamagedDatabase(file, moveError)) {
            Log::Error("Stored settings: " + file.string() + " is damaged (" + attempt.reason +
                       "); moved it to " + aside->string() + " and started a fresh store");
            // The old file is out of the way, so this creates a new one. If that fails too, the
            // rescued keys end up in the memory store below.
            attempt = TryOpen(file.string(), true);
            if (attempt.outcome == Outcome::Ready) {
                path_ = file;
                RestoreLocked(rescued, "from the damaged file");
                return;
            }
            CloseLocked();
        } else {
            // Never write over a save we could not move out of the way.
            Log::Error("Stored settings: " + file.string() + " is damaged (" + attempt.reason +
                       ") and could not be set aside (" + moveError + "); left it untouched");
        }
    }
    // Open and I/O errors (a -shm that cannot be opened, a read-only folder, a full disk) say
    // nothing about the file, which stays where it is.
    Log::Error("Stored settings: cannot use " + file.string() + " (" + attempt.reason +
               "); keeping settings in memory for this session");
    OpenMemoryFallback();
    RestoreLocked(rescued, damaged ? "from the damaged file" : "read into memory from the file");
}

// Returns no keys when the file is missing, when its -wal may hold newer values, or when it cannot
// be opened. It uses a connection of its own and leaves connection_ alone.
SalvagedKeys StoredSettings::ReadWithoutWal(const std::filesystem::path& file) {
    // With no -wal to replay, the main file alone holds every key, and SQLite can read it
    // without the -shm it could not make (a full disk, a read-only folder).
    std::filesystem::path wal = file;
    wal += "-wal";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return {};
    // A -wal with content may hold commits the main file lacks, so reading the main file alone
    // could bring back old values. If the size cannot be read, file_size returns its largest
    // value, which also ends up here.
    if (std::filesystem::exists(wal, ec) && std::filesystem::file_size(wal, ec) > 0) return {};
    std::string uri = "file:";
    for (char c : std::filesystem::absolute(file, ec).string()) {
        // These three characters have a meaning in a URI and would cut the path short or alter it,
        // so they become a percent sign and two hex digits: '#' is 0x23, whose high half gives '2'
        // and low half '3', making "%23".
        if (c == '%' || c == '?' || c == '#') {
            static const char* const kHex = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
            uri += kHex[static_cast<unsigned char>(c) & 0xF];
        } else {
            uri += c;
        }
    }
    // immutable tells SQLite that nothing will change the file, so it takes no locks and needs no
    // -shm.
    uri += "?immutable=1";
    SqliteConnection reader;
    if (reader.Open(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI) != SQLITE_OK) return {};
    SalvagedKeys keys = SalvagedKeys::Read(reader.Handle());
    return keys;
}

void StoredSettings::SetAsideWalIfBad(const std::filesystem::path& file) {
    const std::string problem = WalProblem(file);
    if (problem.empty()) return;
    std::filesystem::path wal = file;
    wal += "-wal";
    std::string moveError;
    if (auto aside = SetAsideBadWal(file, moveError)) {
        Log::Error("Stored settings: " + wal.string() + " " + problem + "; moved it to " +
                   aside->string() + " and opened the database without it");
    } else {
        Log::Error("Stored settings: " + wal.string() + " " + problem +
                   " and could not be set aside (" + moveError + ")");
    }
}

// All kept keys go in as one transaction, so a single failed write leaves none of them in the new
// store. The summary is logged in either case, and nothing is logged when there was nothing to
// report.
void StoredSettings::RestoreLocked(const SalvagedKeys& rescued, const std::string& source) {
    if (rescued.empty()) return;
    bool ok = Transaction([&] {
        for (const auto& [key, value] : rescued.kept) {
            if (!WriteLocked(key, value)) return false;
        }
        return true;
    });
    Log::Warning("Stored settings: " + source + ": " + rescued.Summary() +
                 (ok ? "" : "; writing the kept keys failed"));
}

void StoredSettings::OpenInMemory() {
    std::lock_guard lock(mutex_);
    CloseLocked();
    OpenMemoryFallback();
}

// Each open of ":memory:" starts an empty database. If it fails, the statements stay empty and the
// methods that use them return early: reads give the default and writes do nothing.
void StoredSettings::OpenMemoryFallback() {
    if (TryOpen(":memory:", false).outcome != Outcome::Ready) {
        CloseLocked();
        Log::Error("Stored settings: cannot open even an in-memory store; nothing will be kept");
    }
}

StoredSettings::Attempt StoredSettings::Fail(int rc, const std::string& what) {
    std::string reason = what + ": " + connection_.ErrorMessage();
    // The low byte is the primary result code and the higher bits add detail.
    // SQLITE_CORRUPT_INDEX, for example, is 779, and 779 & 0xff is 11, which is SQLITE_CORRUPT.
    switch (rc & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return {Outcome::Damaged, reason};
        default:  // cannot open, busy, locked, read-only, out of space, I/O: the file may be fine
            return {Outcome::Unavailable, reason};
    }
}

// Runs the checks from cheapest assumption to strongest: readable, journal mode, table, mark,
// statements, writable. After a failure in any check past the open itself, the connection stays
// open so that Open() can salvage keys through it; the caller then has to call CloseLocked().
StoredSettings::Attempt StoredSettings::TryOpen(const std::string& filename, bool onDisk) {
    int rc = connection_.Open(filename, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (rc != SQLITE_OK) return Fail(rc, "open");
    // Until the file has passed the checks, closing must not fold its -wal into it.
    connection_.SetCheckpointOnClose(false);
    connection_.SetBusyTimeout(kBusyTimeoutMs);

    if (onDisk) {
        // Opening succeeds even on garbage; the first read finds out.
        std::string answer;
        rc = connection_.QueryText("PRAGMA quick_check", answer);
        if (rc != SQLITE_OK) return Fail(rc, "quick_check");
        if (answer != "ok") return {Outcome::Damaged, "quick_check: " + OneLine(answer)};

        rc = connection_.QueryText("PRAGMA journal_mode = WAL", answer);
        if (rc != SQLITE_OK) return Fail(rc, "journal_mode");
        // SQLite answers with the mode actually in force instead of failing, so a refused switch
        // shows only in this text. The store still works in the other mode, hence a warning and no
        // failure.
        if (answer != "wal") {
            Log::Warning("Stored settings: " + filename + " cannot use WAL, journal mode is " +
                         answer);
        }
        rc = connection_.Execute(kPragmas);
        if (rc != SQLITE_OK) return Fail(rc, "synchronous");
    }
    rc = connection_.Execute(kCreateTable);
    if (rc != SQLITE_OK) return Fail(rc, "create table");
    if (onDisk) {
        // Marks the file as ours, so a stray -wal from another database can be recognised.
        std::string id;
        rc = connection_.QueryText("PRAGMA application_id", id);
        // 0 is what a database without a mark reports. A mark that is already set is kept, whether
        // ours or not.
        if (rc == SQLITE_OK && id == "0") {
            rc = connection_.Execute(
                ("PRAGMA application_id = " + std::to_string(kSettingsApplicationId)).c_str());
        }
        if (rc != SQLITE_OK) return Fail(rc, "application_id");
    }

    struct Query {
        SqliteStatement& statement;
        const char* sql;
    };
    for (const Query& query : {
             Query{select_, "SELECT value FROM settings WHERE key = ?1"},
             Query{upsert_,
                   "INSERT INTO settings (key, value) VALUES (?1, ?2) "
                   "ON CONFLICT (key) DO UPDATE SET value = excluded.value"},
             Query{delete_, "DELETE FROM settings WHERE key = ?1"},
             Query{deleteAll_, "DELETE FROM settings"},
             Query{begin_, "BEGIN IMMEDIATE"},
             Query{commit_, "COMMIT"},
             Query{rollback_, "ROLLBACK"},
         }) {
        rc = query.statement.Prepare(connection_.Handle(), query.sql);
        // Our statements only fail to compile on a "settings" table of another shape.
        if ((rc & 0xff) == SQLITE_ERROR) {
            return {Outcome::Damaged,
                    "a settings table of another shape: " + connection_.ErrorMessage()};
        }
        if (rc != SQLITE_OK) return Fail(rc, "prepare");
    }
    if (onDisk) {
        // SQLite opens read-only without a word when the file, the folder or the -shm cannot be
        // written; every later write would then fail.
        rc = begin_.Step();
        begin_.Reset();
        if (rc != SQLITE_DONE) return Fail(rc, "write check");
        rc = rollback_.Step();
        rollback_.Reset();
        if (rc != SQLITE_DONE) return Fail(rc, "write check");
    }
    // From here on the file has passed, so closing may fold the -wal into it as usual.
    connection_.SetCheckpointOnClose(true);
    return {Outcome::Ready, {}};
}

// Statements go first because SQLite will not fully close a connection that still has some. The
// logged keys are forgotten as well, so the next database gets its own warnings.
void StoredSettings::CloseLocked() {
    for (SqliteStatement* statement :
         {&select_, &upsert_, &delete_, &deleteAll_, &begin_, &commit_, &rollback_}) {
        statement->Finalize();
    }
    connection_.Close();
    path_.clear();
    reported_.clear();
}

// Tells three cases apart: a missing key gives no result and present false, an unusable value
// gives no result but present true, and a good one gives both. A stored 2147483648 is one above
// the int maximum, so HasKey() says true while GetInt() returns its default.
std::optional<int> StoredSettings::ReadLocked(const std::string& key, bool* present) {
    if (present) *present = false;
    if (!select_) return std::nullopt;
    select_.BindText(1, key);
    std::optional<int> result;
    std::string problem;
    int rc = select_.Step();
    if (rc == SQLITE_ROW) {
        if (present) *present = true;
        // Read 64-bit and check: the 32-bit read silently wraps out-of-range values.
        int type = select_.ColumnType(0);
        std::int64_t value = select_.ColumnInt64(0);
        if (type != SQLITE_INTEGER) {
            problem = std::string(TypeName(type)) + " value";
        } else if (value < std::numeric_limits<int>::min() ||
                   value > std::numeric_limits<int>::max()) {
            problem = "the out-of-range value " + std::to_string(value);
        } else {
            result = static_cast<int>(value);
        }
    } else if (rc != SQLITE_DONE) {
        Log::Error("Stored settings: reading " + Quoted(key) +
                   " failed: " + connection_.ErrorMessage());
    }
    // Ends the read that Step() began and lets go of key's text. The column values were copied out
    // above, since they are gone after this.
    select_.Reset();
    if (!problem.empty()) ReportUnusable(key, problem);
    return result;
}

void StoredSettings::ReportUnusable(const std::string& key, const std::string& problem) {
    // insert() reports false for a key already in the set, which has had its warning.
    if (!reported_.insert(key).second) return;
    Log::Warning("Stored settings: " + Quoted(key) + " holds " + problem +
                 "; reading it as missing");
}

// Outside Transaction() the upsert commits by itself; inside, it becomes part of the open
// transaction and lasts only if that commits.
bool StoredSettings::WriteLocked(const std::string& key, int value) {
    if (!upsert_) return false;
    upsert_.BindText(1, key);
    upsert_.BindInt64(2, value);
    int rc = upsert_.Step();
    upsert_.Reset();
    if (rc != SQLITE_DONE) {
        Log::Error("Stored settings: writing " + Quoted(key) +
                   " failed: " + connection_.ErrorMessage());
        return false;
    }
    // The key now holds a good value, so if it turns bad again later, that is worth a new warning.
    reported_.erase(key);
    return true;
}

int StoredSettings::GetInt(const std::string& key, int defaultValue) {
    std::lock_guard lock(mutex_);
    return ReadLocked(key).value_or(defaultValue);
}

bool StoredSettings::HasKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    bool present = false;
    ReadLocked(key, &present);
    return present;
}

void StoredSettings::SetInt(const std::string& key, int value) {
    std::lock_guard lock(mutex_);
    WriteLocked(key, value);
}

void StoredSettings::SetInts(std::initializer_list<std::pair<std::string, int>> values) {
    std::lock_guard lock(mutex_);
    Transaction([&] {
        for (const auto& [key, value] : values) {
            // Stopping at the first failure makes Transaction() roll back the values already
            // written.
            if (!WriteLocked(key, value)) return false;
        }
        return true;
    });
}

// The callback runs with mutex_ held and the transaction open, so it may use WriteLocked() but not
// the public methods, which would lock mutex_ a second time, nor another Transaction(), as SQLite
// does not nest BEGIN.
bool StoredSettings::Transaction(const std::function<bool()>& writes) {
    if (!begin_) return false;
    int rc = begin_.Step();
    begin_.Reset();
    if (rc != SQLITE_DONE) {
        Log::Error("Stored settings: cannot start a transaction: " + connection_.ErrorMessage());
        return false;
    }
    if (writes()) {
        rc = commit_.Step();
        commit_.Reset();
        if (rc == SQLITE_DONE) return true;
        Log::Error("Stored settings: commit failed: " + connection_.ErrorMessage());
    }
    // Some errors, such as a full disk, make SQLite roll back on its own, and a second ROLLBACK
    // would then fail. Autocommit is off only while a transaction is still open, which is also the
    // case after a COMMIT that failed because the database was busy.
    if (!sqlite3_get_autocommit(connection_.Handle())) {
        rollback_.Step();
        rollback_.Reset();
    }
    return false;
}

void StoredSettings::DeleteKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    if (!delete_) return;
    delete_.BindText(1, key);
    // Deleting a key that is not stored also ends in SQLITE_DONE and is not logged as an error.
    int rc = delete_.Step();
    delete_.Reset();
    if (rc != SQLITE_DONE) {
        Log::Error("Stored settings: deleting " + Quoted(key) +
                   " failed: " + connection_.ErrorMessage());
    }
    reported_.erase(key);
}

void StoredSettings::DeleteAll() {
    std::lock_guard lock(mutex_);
    if (!deleteAll_) return;
    int rc = deleteAll_.Step();
    deleteAll_.Reset();
    if (rc != SQLITE_DONE) {
        Log::Error("Stored settings: deleting every key failed: " + connection_.ErrorMessage());
    }
    reported_.clear();
}

// Holds the lock from the listing to the last read, so no other call on this store can change a
// value in between.
std::vector<std::pair<std::string, int>> StoredSettings::Entries() {
    std::lock_guard lock(mutex_);
    std::vector<std::pair<std::string, int>> entries;
    if (!select_) return entries;
    SqliteStatement all;
    if (all.Prepare(connection_.Handle(), "SELECT key FROM settings ORDER BY key") != SQLITE_OK) {
        Log::Error("Stored settings: cannot list the keys: " + connection_.ErrorMessage());
        return entries;
    }
    std::vector<std::string> keys;
    // Each key is copied into a string because the view from ColumnText() dies at the next Step().
    // Any result other than a row ends the loop.
    while (all.Step() == SQLITE_ROW)
        keys.emplace_back(all.ColumnText(0));
    all.Finalize();
    // Each read goes through the checked path: wrong types and out-of-range values stay out.
    for (const std::string& key : keys) {
        if (std::optional<int> value = ReadLocked(key)) entries.emplace_back(key, *value);
    }
    return entries;
}

std::filesystem::path StoredSettings::Path() const {
    std::lock_guard lock(mutex_);
    return path_;
}

bool StoredSettings::IsInMemory() const {
    std::lock_guard lock(mutex_);
    return path_.empty();
}

}  // namespace eng
