/*
 * Damages a settings store in many ways and checks that opening it keeps the damaged bytes,
 * rescues the keys that can still be read and leaves a store that takes writes. The usual path is
 * to write the keys of Original(), alter the files, copy their bytes, open StoredSettings on them,
 * then compare keys, files and log lines. Opening ends with the database moved aside, with only
 * its -wal moved aside, or with settings held in memory. The captured log is shared between tests,
 * so the fixture clears it before each one.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <random>

#include "StorageTestSupport.hpp"
#include "platform/storage/StoredSettings.hpp"

namespace {

using eng::Log;
using eng::StoredSettings;
using storage_test::ReadBytes;
using storage_test::SetAsideFiles;
using storage_test::TempDir;
using storage_test::WriteBytes;
using Path = std::filesystem::path;

// The path is taken by value because += changes it. += extends the file name itself, giving
// "settings.db-wal", where / would add a folder level.
Path WithSuffix(Path file, const char* suffix) {
    return file += suffix;
}

// What a healthy store holds before the damage: enough keys to span several pages.
std::map<std::string, int> Original() {
    // With the 300 numbered keys below this makes 302, the count that the salvage test expects in
    // the log.
    std::map<std::string, int> keys{{"Level", 7}, {"Para", 1234}};
    for (int i = 0; i < 300; ++i)
        keys["key" + std::to_string(i)] = i;
    return keys;
}

void WriteHealthyStore(const Path& file) {
    // The store closes at the end of this function, so damage is done to files that it no longer
    // holds open.
    StoredSettings settings(file);
    for (const auto& [key, value] : Original())
        settings.SetInt(key, value);
}

// A -wal of another database, written next to `file` under its own name.
void PlantForeignWal(const Path& file, int pageSize) {
    const Path other = file.parent_path() / "other.db";
    // The page size is set before WAL mode because SQLite does not change it once that mode is on.
    // keepWal leaves the -wal on disk for copying, since SQLite normally deletes it when the last
    // connection closes.
    storage_test::RawExecute(other,
                             "PRAGMA page_size = " + std::to_string(pageSize) +
                                 "; PRAGMA journal_mode = WAL;"
                                 "CREATE TABLE t (a); INSERT INTO t VALUES (1);",
                             /*keepWal=*/true);
    std::filesystem::copy_file(WithSuffix(other, "-wal"), WithSuffix(file, "-wal"),
                               std::filesystem::copy_options::overwrite_existing);
}

// The outcome expected from opening a damaged store; it selects which files and log lines the
// table test checks.
enum class Expect {
    SetAside,  // moved aside whole; a fresh store on disk with what could be kept
    WalAside,  // only the -wal moved aside; the database opens with every key
    InMemory,  // every file left as it was; play from memory with what could be read
};

// One row of the table test. apply receives the path of a healthy, closed store and may change
// that file or the ones beside it. minKept is a lower bound, because the number of keys that
// survive can depend on which page was hit.
struct Damage {
    const char* name;
    std::function<void(const Path&)> apply;
    Expect expect;
    std::size_t minKept;  // keys of Original() that must come through
};

class DamagedStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Log::ClearCaptured(); }

    // Empties the folder but keeps it, so the cases of one test can share dir_. Without this,
    // files set aside by one case would be counted in the next.
    void Clean() {
        for (const auto& entry : std::filesystem::directory_iterator(dir_.Path()))
            std::filesystem::remove_all(entry.path());
        Log::ClearCaptured();
    }

    // Keys of Original() the store now has; a key with another value fails the test.
    std::size_t KeptKeys(StoredSettings& settings) {
        std::size_t kept = 0;
        for (const auto& [key, value] : Original()) {
            if (!settings.HasKey(key)) continue;
            EXPECT_EQ(settings.GetInt(key), value) << key;
            ++kept;
        }
        return kept;
    }

    // Declared before file_, whose initialiser uses it: members are initialised in order of
    // declaration.
    TempDir dir_;
    Path file_ = dir_.Path() / "settings.db";
};

TEST_F(DamagedStoreTest, EachKindOfDamageKeepsTheFilesAndWhatStillReads) {
    const Damage cases[] = {
        {"cut by its last page",
         [](const Path& f) {
             // The length stays a whole number of pages, so the size alone does not look odd; a
             // page is simply missing.
             std::filesystem::resize_file(
                 f, std::filesystem::file_size(f) - storage_test::PageSize(f));
         },
         Expect::SetAside, 200},
        {"cut inside its last page",
         [](const Path& f) {
             // 900 bytes are less than a page of 4096, so part of the last page remains.
             std::filesystem::resize_file(f, std::filesystem::file_size(f) - 900);
         },
         Expect::SetAside, 200},
        {"cut to half",
         [](const Path& f) { std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2); },
         Expect::SetAside, 0},
        {"cut inside the header", [](const Path& f) { std::filesystem::resize_file(f, 50); },
         Expect::SetAside, 0},
        {"garbage",
         [](const Path& f) {
             // The fixed seed gives the same garbage on every run, so a failure can be repeated.
             std::mt19937 random(7);
             std::string bytes(5000, '\0');
             for (char& c : bytes)
                 c = static_cast<char>(random());
             WriteBytes(f, bytes);
         },
         Expect::SetAside, 0},
        {"a text file", [](const Path& f) { WriteBytes(f, "level=3\ncoins=120\n"); },
         Expect::SetAside, 0},
        {"bit flips in the key index",
         [](const Path& f) { ASSERT_TRUE(storage_test::BreakFirstPageOfType(f, 0x0A)); },
         Expect::SetAside, Original().size()},
        {"bit flips in a page of rows",
         [](const Path& f) { ASSERT_TRUE(storage_test::BreakFirstPageOfType(f, 0x0D)); },
         Expect::SetAside, 20},  // the rows of the other pages
        {"a table of another shape",
         [](const Path& f) {
             // The file is sound SQLite, but its table has other columns and no rows. It still
             // counts as damaged, and no key is demanded from it.
             storage_test::RawExecute(
                 f, "DROP TABLE settings; CREATE TABLE settings (name TEXT, value TEXT);");
         },
         Expect::SetAside, 0},
        {"values of every wrong type in a damaged file",
         [](const Path& f) {
             // None of these fits an integer setting: text, real, blob and null have the wrong
             // type, and 2147483648 is one more than a 32-bit int can hold.
             storage_test::RawExecute(f,
                                      "INSERT INTO settings VALUES ('text', 'abc'), ('real', 1.5),"
                                      "('blob', x'01'), ('null', NULL), ('big', 2147483648);");
             // 0x0A marks a leaf page of an index in SQLite's file format. The rows live in table
             // pages, so salvage can still read each original key without the index.
             ASSERT_TRUE(storage_test::BreakFirstPageOfType(f, 0x0A));
         },
         Expect::SetAside, Original().size()},
        {"a leftover -wal of garbage",
         [](const Path& f) { WriteBytes(WithSuffix(f, "-wal"), std::string(4000, 'x')); },
         Expect::WalAside, Original().size()},
        {"a -wal with a broken header checksum",
         [](const Path& f) {
             // Starts from a well-formed -wal, so the single flipped bit below is the only thing
             // wrong with its header.
             PlantForeignWal(f, 4096);
             std::string wal = ReadBytes(WithSuffix(f, "-wal"));
             // Bytes 24 to 27 of the WAL header hold the first half of its checksum, so this
             // changes the checksum and not the fields it covers.
             wal[27] = static_cast<char>(wal[27] ^ 0x10);
             WriteBytes(WithSuffix(f, "-wal"), wal);
         },
         Expect::WalAside, Original().size()},
        {"a -wal of another database with other pages",
         [](const Path& f) { PlantForeignWal(f, 1024); }, Expect::WalAside, Original().size()},
        {"a -wal of another database with pages like ours",
         [](const Path& f) { PlantForeignWal(f, 4096); }, Expect::WalAside, Original().size()},
        {"a -shm that cannot be opened",
         [](const Path& f) { std::filesystem::create_directory(WithSuffix(f, "-shm")); },
         Expect::InMemory, Original().size()},
    };
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.name);
        Clean();
        WriteHealthyStore(file_);
        damage.apply(file_);
        // Copied after the damage and before opening, so these are the exact bytes that must turn
        // up again, moved or in place.
        const std::string main = ReadBytes(file_);
        const std::string wal = ReadBytes(WithSuffix(file_, "-wal"));

        StoredSettings settings(file_);
        const std::size_t kept = KeptKeys(settings);
        EXPECT_GE(kept, damage.minKept);
        const auto aside = SetAsideFiles(dir_.Path());
        switch (damage.expect) {
            case Expect::SetAside:
                EXPECT_FALSE(settings.IsInMemory());
                // Has to be an ASSERT, as aside[0] is read next. A failure ends the whole test, so
                // the remaining cases do not run.
                ASSERT_EQ(aside.size(), 1u);
                EXPECT_EQ(ReadBytes(aside[0]), main);
                EXPECT_TRUE(Log::Contains(file_.string() + " is damaged"));
                EXPECT_TRUE(Log::Contains("moved it to " + aside[0].string()));
                // The count in the log must match what the store now holds. Leaving the word at
                // "key" matches both the singular and the plural.
                EXPECT_TRUE(
                    Log::Contains("from the damaged file: kept " + std::to_string(kept) + " key"));
                break;
            case Expect::WalAside: {
                EXPECT_FALSE(settings.IsInMemory());
                // The database itself stayed in place, so this list is empty. The moved -wal
                // carries its own prefix and is looked for by name below.
                EXPECT_TRUE(aside.empty());
                EXPECT_TRUE(Log::Contains("opened the database without it"));
                bool found = false;
                for (const auto& entry : std::filesystem::directory_iterator(dir_.Path())) {
                    const std::string name = entry.path().filename().string();
                    if (!name.starts_with("settings.db-wal.bad-")) continue;
                    found = true;
                    EXPECT_EQ(ReadBytes(entry.path()), wal);
                }
                EXPECT_TRUE(found);
                break;
            }
            case Expect::InMemory:
                EXPECT_TRUE(settings.IsInMemory());
                EXPECT_TRUE(aside.empty());
                // Nothing may be moved or rewritten when the store could not be used from disk, so
                // the database is compared in place.
                EXPECT_EQ(ReadBytes(file_), main);
                EXPECT_TRUE(Log::Contains("keeping settings in memory"));
                break;
        }
        // Whatever the damage, the store in use takes writes.
        settings.SetInt("afterwards", 5);
        EXPECT_EQ(settings.GetInt("afterwards"), 5);
    }
}

TEST_F(DamagedStoreTest, SalvageSaysWhatWasKeptAndWhatWasNot) {
    WriteHealthyStore(file_);
    // The odd rows get names of their own, so the original keys stay intact and the log has
    // exactly these two to explain.
    storage_test::RawExecute(file_, "INSERT INTO settings VALUES ('text', 'abc'), ('real', 1.5);");
    // Breaking the index forces a salvage while leaving the rows readable; an undamaged file would
    // not be salvaged at all.
    ASSERT_TRUE(storage_test::BreakFirstPageOfType(file_, 0x0A));
    StoredSettings settings(file_);
    EXPECT_EQ(settings.GetInt("Para"), 1234);
    EXPECT_FALSE(settings.HasKey("text"));
    // Only the start of the list of names is compared, so the test does not depend on how the rest
    // is written or shortened.
    EXPECT_TRUE(Log::Contains("from the damaged file: kept 302 keys (\"Level\", \"Para\""));
    EXPECT_TRUE(Log::Contains("not kept: \"text\" (a text value), \"real\" (a real value)"));
}

TEST_F(DamagedStoreTest, WalLeftWithoutItsDatabaseIsSetAside) {
    // No database has been written at file_, so the -wal stands alone.
    PlantForeignWal(file_, 4096);
    const std::string wal = ReadBytes(WithSuffix(file_, "-wal"));
    StoredSettings settings(file_);
    EXPECT_FALSE(settings.IsInMemory());
    EXPECT_TRUE(Log::Contains("is left without its database"));
    settings.SetInt("Level", 3);
    // A second store on the same path reads the value while the first is still open, which shows
    // that the write reached the disk and not just memory.
    EXPECT_EQ(StoredSettings(file_).GetInt("Level"), 3);
}

TEST_F(DamagedStoreTest, WalFileTravelsWithTheDamagedFile) {
    // One write left in the -wal only, then the main file truncated: a stale -wal left beside
    // the fresh store would be replayed into it.
    WriteHealthyStore(file_);
    // With automatic checkpoints off and the -wal kept at closing, the new row is not copied into
    // the main file.
    storage_test::RawExecute(file_,
                             "PRAGMA wal_autocheckpoint = 0;"
                             "INSERT INTO settings VALUES ('walOnly', 1);",
                             /*keepWal=*/true);
    // Confirms the setup: without a -wal there would be nothing to travel.
    ASSERT_TRUE(std::filesystem::exists(WithSuffix(file_, "-wal")));
    std::filesystem::resize_file(file_, std::filesystem::file_size(file_) / 2);
    const std::string main = ReadBytes(file_);
    const std::string wal = ReadBytes(WithSuffix(file_, "-wal"));

    // The temporary closes at the end of the statement, before the files are compared.
    StoredSettings(file_).SetInt("fresh", 1);
    auto aside = SetAsideFiles(dir_.Path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), main);
    // This is the name SQLite looks for beside the moved database, so the two still belong
    // together there.
    EXPECT_EQ(ReadBytes(WithSuffix(aside[0], "-wal")), wal);
    // The new store's -wal is its own: reopening finds the fresh key and no damage.
    Log::ClearCaptured();
    EXPECT_EQ(StoredSettings(file_).GetInt("fresh"), 1);
    EXPECT_FALSE(Log::Contains("damaged"));
}

TEST_F(DamagedStoreTest, SecondDamageInTheSameSecondKeepsTheFirst) {
    WriteBytes(file_, "first");
    // Opening sets the damaged file aside and the write goes to a fresh store, which closes at the
    // end of the statement.
    StoredSettings(file_).SetInt("Level", 1);
    // Removes the fresh store together with its -wal, so the second round starts from a lone
    // damaged file as the first did.
    std::filesystem::remove(file_);
    std::filesystem::remove(WithSuffix(file_, "-wal"));
    WriteBytes(file_, "second");
    StoredSettings(file_).SetInt("Level", 1);

    auto aside = SetAsideFiles(dir_.Path());
    // Both rounds usually fall within one second, so a name built from the time alone could
    // collide and overwrite the first file.
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents{ReadBytes(aside[0]), ReadBytes(aside[1])};
    // Sorted so that the check does not depend on the order in which the files are listed.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
}

// A folder where the file should be is no damage SQLite reports: it is left alone.
TEST_F(DamagedStoreTest, DirectoryInTheWayIsLeftAlone) {
    std::filesystem::create_directory(file_);
    StoredSettings settings(file_);
    EXPECT_TRUE(settings.IsInMemory());
    EXPECT_TRUE(std::filesystem::is_directory(file_));
    EXPECT_TRUE(SetAsideFiles(dir_.Path()).empty());
}

TEST_F(DamagedStoreTest, UnusableLocationFallsBackToMemory) {
    // A plain file standing where a folder is needed makes the path unusable even for root, so no
    // change of permissions is required.
    WriteBytes(dir_.Path() / "plain-file", "not a folder");
    StoredSettings settings(dir_.Path() / "plain-file" / "settings.db");
    EXPECT_TRUE(settings.IsInMemory());
    EXPECT_TRUE(Log::Contains("keeping settings in memory"));
    settings.SetInt("Para", 5);
    EXPECT_EQ(settings.GetInt("Para"), 5);
    EXPECT_EQ(ReadBytes(dir_.Path() / "plain-file"), "not a folder");
}

TEST_F(DamagedStoreTest, DamagedFileThatCannotBeMovedIsLeftUntouched) {
    if (geteuid() == 0) GTEST_SKIP() << "root can rename inside a read-only folder";
    WriteBytes(file_, "garbage that is somebody's save");
    // Without write permission the folder can be entered and read, but nothing in it can be
    // renamed or created. The damage is noticed and the file cannot be moved.
    std::filesystem::permissions(
        dir_.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    {
        // The inner scope closes the store first, so the comparison below also covers anything
        // that closing might write.
        StoredSettings settings(file_);
        EXPECT_TRUE(settings.IsInMemory());
        settings.SetInt("Para", 5);
        EXPECT_EQ(settings.GetInt("Para"), 5);
    }
    EXPECT_TRUE(Log::Contains("could not be set aside"));
    EXPECT_EQ(ReadBytes(file_), "garbage that is somebody's save");
}

// Read-only folders and full disks are simulated in a child process: as another user (root
// ignores permissions) and under a file-size limit that fails every write that grows a file.
// The child's status says whether every check held.
class ConstrainedStoreTest : public DamagedStoreTest {
protected:
    // Runs `check` in a child; true when it returned true.
    bool InChild(const std::function<void()>& constrain, const std::function<bool()>& check) {
        // Empties the stdio buffers first, so the child does not start with a copy of output still
        // waiting to be printed.
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            // Runs in the child only, so a changed user or a lowered limit ends with that process
            // and does not reach later tests.
            constrain();
            // _exit skips the exit handlers and does not return into the test body, which would
            // otherwise go on in two processes.
            _exit(check() ? 0 : 1);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        // A child ended by a signal counts as failed, as does any status other than 0, such as the
        // 2 used when the user cannot be changed.
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
};

TEST_F(ConstrainedStoreTest, ReadOnlyFolderLeavesTheFileAndPlaysFromMemory) {
    WriteHealthyStore(file_);
    const std::string main = ReadBytes(file_);
    // Group and others keep read and enter rights, because under root the child becomes another
    // user and must still be able to read the store.
    std::filesystem::permissions(
        dir_.Path(), std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                         std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                         std::filesystem::perms::others_exec);
    // Takes write permission from the owner too, which covers a run without root, where the child
    // stays the same user.
    std::filesystem::permissions(dir_.Path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    const bool held = InChild(
        [] {
            if (geteuid() == 0 && setuid(65534) != 0) _exit(2);
        },
        [&] {
            StoredSettings settings(file_);
            const bool read = settings.GetInt("Para") == 1234;
            settings.SetInt("Level", 9);
            // The checks are joined into one bool because gtest failures recorded in the child
            // would not reach the parent.
            return read && settings.IsInMemory() && settings.GetInt("Level") == 9 &&
                   Log::Contains("keeping settings in memory");
        });
    EXPECT_TRUE(held);
    EXPECT_EQ(ReadBytes(file_), main);
    EXPECT_TRUE(SetAsideFiles(dir_.Path()).empty());
}

TEST_F(ConstrainedStoreTest, FullDiskKeepsWhatIsStoredAndSetsNothingAside) {
    WriteHealthyStore(file_);
    const std::string main = ReadBytes(file_);
    const bool held = InChild(
        [] {
            // Writing past the limit raises SIGXFSZ, which by default ends the process. When it is
            // ignored, the write returns an error instead, and that is what the store has to cope
            // with.
            signal(SIGXFSZ, SIG_IGN);
            // Zero leaves no room for even the first byte of a new file.
            rlimit limit{0, 0};
            setrlimit(RLIMIT_FSIZE, &limit);
        },
        [&] {
            // The stored keys come along into memory; new ones live there for the session.
            StoredSettings settings(file_);
            for (const auto& [key, value] : Original()) {
                if (settings.GetInt(key) != value) return false;
            }
            settings.SetInt("Para", 2000);
            // This path has no file yet, so there is nothing to read and nothing can be created;
            // such a store has to fall back to memory as well.
            StoredSettings fresh(dir_.Path() / "fresh.db");
            return settings.IsInMemory() && settings.GetInt("Para") == 2000 && fresh.IsInMemory() &&
                   Log::Contains("keeping settings in memory");
        });
    EXPECT_TRUE(held);
    EXPECT_EQ(ReadBytes(file_), main);
    EXPECT_TRUE(SetAsideFiles(dir_.Path()).empty());
    // Opened in the parent, where no limit applies. "Para" must be 1234 again, as the 2000 lived
    // only in the child's memory.
    StoredSettings settings(file_);
    EXPECT_EQ(KeptKeys(settings), Original().size());
}

}  // namespace
