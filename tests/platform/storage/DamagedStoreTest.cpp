#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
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

std::filesystem::path WalOf(std::filesystem::path file) {
    return file += "-wal";
}

class DamagedStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Log::ClearCaptured(); }

    // A healthy store with enough keys to span several pages.
    void WriteHealthyStore() {
        StoredSettings settings(file_);
        for (int i = 0; i < 300; ++i)
            settings.SetInt("key" + std::to_string(i), i);
    }

    // Opens the store; it must start empty and usable with the damaged file set aside under a
    // name the log gives next to the original one. Returns that name.
    std::filesystem::path OpenExpectingSetAside() {
        StoredSettings settings(file_);
        EXPECT_FALSE(settings.IsInMemory());
        EXPECT_FALSE(settings.HasKey("key7"));
        settings.SetInt("Level", 2);
        EXPECT_EQ(StoredSettings(file_).GetInt("Level"), 2);

        auto aside = SetAsideFiles(dir_.Path());
        EXPECT_EQ(aside.size(), 1u);
        if (aside.empty()) return {};
        EXPECT_TRUE(Log::Contains(file_.string() + " is damaged"));
        EXPECT_TRUE(Log::Contains("moved it to " + aside[0].string()));
        return aside[0];
    }

    TempDir dir_;
    std::filesystem::path file_ = dir_.Path() / "settings.db";
};

struct Damage {
    const char* name;
    std::function<void(const std::filesystem::path&)> apply;
};

TEST_F(DamagedStoreTest, DamagedFileIsSetAsideWithItsOriginalBytes) {
    const Damage cases[] = {
        {"truncated to half",
         [](const auto& f) { std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2); }},
        {"truncated inside the header", [](const auto& f) { std::filesystem::resize_file(f, 50); }},
        {"table of another shape",
         [](const auto& f) {
             storage_test::RawExecute(
                 f, "DROP TABLE settings; CREATE TABLE settings (name TEXT, value TEXT);");
         }},
        {"text file", [](const auto& f) { WriteBytes(f, "level=3\ncoins=120\n"); }},
        {"random bytes",
         [](const auto& f) {
             std::mt19937 random(7);
             std::string bytes(5000, '\0');
             for (char& c : bytes)
                 c = static_cast<char>(random());
             WriteBytes(f, bytes);
         }},
    };
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.name);
        Log::ClearCaptured();
        for (const auto& entry : std::filesystem::directory_iterator(dir_.Path())) {
            std::filesystem::remove_all(entry.path());
        }
        WriteHealthyStore();
        damage.apply(file_);
        const std::string original = ReadBytes(file_);

        const auto aside = OpenExpectingSetAside();
        EXPECT_EQ(ReadBytes(aside), original);
    }
}

TEST_F(DamagedStoreTest, WalFileTravelsWithTheDamagedFile) {
    // One write left in the -wal only, then the main file truncated: a stale -wal left beside
    // the fresh store would be replayed into it.
    WriteHealthyStore();
    storage_test::RawExecute(file_,
                             "PRAGMA wal_autocheckpoint = 0;"
                             "INSERT INTO settings VALUES ('walOnly', 1);",
                             /*keepWal=*/true);
    ASSERT_TRUE(std::filesystem::exists(WalOf(file_)));
    std::filesystem::resize_file(file_, std::filesystem::file_size(file_) / 2);
    const std::string main = ReadBytes(file_);
    const std::string wal = ReadBytes(WalOf(file_));

    const auto aside = OpenExpectingSetAside();
    EXPECT_FALSE(StoredSettings(file_).HasKey("walOnly"));
    EXPECT_EQ(ReadBytes(aside), main);
    EXPECT_EQ(ReadBytes(WalOf(aside)), wal);
}

TEST_F(DamagedStoreTest, SecondDamageInTheSameSecondKeepsTheFirst) {
    WriteBytes(file_, "first");
    StoredSettings(file_).SetInt("Level", 1);
    std::filesystem::remove(file_);
    std::filesystem::remove(WalOf(file_));
    WriteBytes(file_, "second");
    StoredSettings(file_).SetInt("Level", 1);

    auto aside = SetAsideFiles(dir_.Path());
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents{ReadBytes(aside[0]), ReadBytes(aside[1])};
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
}

TEST_F(DamagedStoreTest, DirectoryInTheWayIsSetAside) {
    std::filesystem::create_directory(file_);
    EXPECT_TRUE(std::filesystem::is_directory(OpenExpectingSetAside()));
}

TEST_F(DamagedStoreTest, UnusableLocationFallsBackToMemory) {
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
    std::filesystem::permissions(
        dir_.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    {
        StoredSettings settings(file_);
        EXPECT_TRUE(settings.IsInMemory());
        settings.SetInt("Para", 5);
        EXPECT_EQ(settings.GetInt("Para"), 5);
    }
    EXPECT_TRUE(Log::Contains("could not be set aside"));
    EXPECT_EQ(ReadBytes(file_), "garbage that is somebody's save");
}

}  // namespace
