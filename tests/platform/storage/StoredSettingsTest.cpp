/*
 * Drives an integer key-value store kept in a SQLite file through reads, writes, deletes and
 * reopening. The fixture gives each test a fresh directory. Where persistence is checked with
 * separate objects, one goes out of scope before the next opens the same file, so the later reads
 * come from disk. Bad rows are planted over a separate raw connection. The captured log is shared
 * state, emptied before each test because some assertions count or search its lines.
 */
#include "platform/storage/StoredSettings.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "StorageTestSupport.hpp"

namespace {

using eng::Log;
using eng::StoredSettings;
using storage_test::RawExecute;
using storage_test::TempDir;

class StoredSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Log::ClearCaptured(); }

    TempDir dir_;
    // Built from dir_, so dir_ has to stay declared above it: members initialise in declaration
    // order.
    std::filesystem::path file_ = dir_.Path() / "settings.db";
};

TEST_F(StoredSettingsTest, MissingKeyReadsDefaultAndStoredZeroIsPresent) {
    StoredSettings settings(file_);
    EXPECT_FALSE(settings.IsInMemory());
    EXPECT_EQ(settings.GetInt("Level"), 0);
    EXPECT_EQ(settings.GetInt("Level", 7), 7);
    // The read with default 7 must not have stored that default.
    EXPECT_FALSE(settings.HasKey("Level"));

    settings.SetInt("Level", 0);
    EXPECT_TRUE(settings.HasKey("Level"));
    EXPECT_EQ(settings.GetInt("Level", 7), 0);
}

TEST_F(StoredSettingsTest, WritesOverwritesAndDeletesSurviveReopening) {
    // Keys are bound, never spliced into SQL: quotes and odd bytes are just key text.
    const std::string awkward = "x'); DROP TABLE settings; --";
    const std::string unicode = "Kılıç\xC3\xBC";
    {
        StoredSettings settings(file_);
        settings.SetInt("Para", 100);
        settings.SetInt("Para", 250);
        settings.SetInt(awkward, INT_MIN);
        settings.SetInt(unicode, INT_MAX);
        settings.SetInt("", 3);
        settings.SetInts({{"kalanRare", 6}, {"rareFiyat", 1000}});
        settings.SetInt("gone", 1);
        settings.DeleteKey("gone");
        settings.DeleteKey("never-there");
    }
    {
        StoredSettings settings(file_);
        EXPECT_EQ(settings.GetInt("Para"), 250);
        EXPECT_EQ(settings.GetInt(awkward), INT_MIN);
        EXPECT_EQ(settings.GetInt(unicode), INT_MAX);
        EXPECT_EQ(settings.GetInt(""), 3);
        EXPECT_EQ(settings.GetInt("kalanRare"), 6);
        EXPECT_EQ(settings.GetInt("rareFiyat"), 1000);
        EXPECT_FALSE(settings.HasKey("gone"));
        // Keys match whole: a stored "Para" does not answer for "Para2".
        EXPECT_FALSE(settings.HasKey("Para2"));

        settings.DeleteAll();
        EXPECT_FALSE(settings.HasKey("Para"));
        settings.SetInt("after", 1);
    }
    StoredSettings settings(file_);
    // The literals are wrapped in std::string because the braced list needs a single element type
    // to be deduced.
    for (const std::string& key : {std::string("Para"), awkward, unicode, std::string("")}) {
        EXPECT_FALSE(settings.HasKey(key)) << key;
    }
    EXPECT_EQ(settings.GetInt("after"), 1);
    EXPECT_TRUE(std::filesystem::exists(file_));
    // Covers all three openings, including the delete of a key that was never stored: that is no
    // error.
    EXPECT_FALSE(Log::Contains("[error]"));
}

TEST_F(StoredSettingsTest, ValuesThatAreNotInt32ReadAsMissingAndAreLoggedOnce) {
    // The temporary creates the settings table and is destroyed at the end of this statement,
    // before the raw connection inserts into it.
    StoredSettings(file_).SetInt("ok", 1);
    // 'above' and 'below' lie one past each int32 limit, while 'max' and 'min' sit exactly on them
    // and must still read back.
    RawExecute(file_,
               "INSERT INTO settings VALUES ('text', 'abc'), ('real', 1.5), ('blob', x'0102'),"
               "('null', NULL), ('above', 2147483648), ('below', -2147483649),"
               "('max', 2147483647), ('min', -2147483648), ('huge', 9223372036854775807);");

    StoredSettings settings(file_);
    EXPECT_EQ(settings.GetInt("max"), INT_MAX);
    EXPECT_EQ(settings.GetInt("min"), INT_MIN);
    for (const char* key : {"text", "real", "blob", "null", "above", "below", "huge"}) {
        SCOPED_TRACE(key);
        // -7 tells the default apart from a converted value: 1.5 cut to an int would give 1, and
        // 'huge' cut to 32 bits would give -1.
        EXPECT_EQ(settings.GetInt(key, -7), -7);
        // Still stored: a first-run step that asks HasKey must not write over it.
        EXPECT_TRUE(settings.HasKey(key));
        EXPECT_EQ(settings.GetInt(key), 0);
        const std::string quoted = std::string("\"") + key + "\"";
        auto lines = Log::Captured();
        // Two reads and a HasKey have touched this key by now, yet exactly one warning may name
        // it. The quotes in the search text keep one key from matching inside another word.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const std::string& line) {
                                    return line.starts_with("[warning]") &&
                                           line.find(quoted) != std::string::npos;
                                }),
                  1);
        // Writing the key replaces the bad value.
        settings.SetInt(key, 42);
        EXPECT_EQ(settings.GetInt(key), 42);
    }
}

TEST_F(StoredSettingsTest, ReopeningTheInstanceKeepsReferencesValid) {
    const auto other = dir_.Path() / "other.db";
    StoredSettings::Reopen(file_);
    StoredSettings& settings = StoredSettings::Instance();
    settings.SetInt("Level", 4);

    StoredSettings::Reopen(other);
    EXPECT_EQ(&StoredSettings::Instance(), &settings);
    EXPECT_EQ(settings.Path(), other);
    EXPECT_FALSE(settings.HasKey("Level"));

    StoredSettings::Reopen(file_);
    EXPECT_EQ(settings.GetInt("Level"), 4);

    // Ending in memory also moves the shared instance off the files in dir_, which is deleted with
    // the fixture.
    StoredSettings::ReopenInMemory();
    EXPECT_TRUE(settings.IsInMemory());
    EXPECT_FALSE(settings.HasKey("Level"));
    settings.SetInt("Level", 9);
    EXPECT_EQ(settings.GetInt("Level"), 9);
}

}  // namespace
