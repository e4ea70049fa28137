/*
 * Checks how JSON data is read and where its files come from. The node tests read typed values out
 * of one parsed document, then provoke faults and compare the start of each error message, which
 * gives file, path and reason. The file tests switch the process-wide source from a temporary
 * folder back to the embedded data.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/data/DataError.hpp"
#include "platform/data/DataFiles.hpp"
#include "platform/data/DataNode.hpp"

namespace {

using eng::DataError;
using eng::DataNode;

// The message a designer sees must point at the file and the exact place in it.
std::string ErrorOf(const std::function<void()>& read) {
    // Catches DataError alone, so another kind of exception still fails the test. A read that
    // succeeds gives "no error", which the folder test below compares against.
    try {
        read();
    } catch (const DataError& e) {
        return e.what();
    }
    return "no error";
}

TEST(DataNodeTest, ReadsTypedValuesAndNamesThePlaceOfEveryFault) {
    const DataNode root = DataNode::Parse(
        "levels.json",
        R"({"name": "Roof", "gangs": [{"size": 3, "at": [1, 2.5, -3]}], "chance": 0.5,
            "big": 1e20, "frac": 2.5, "flag": true})");
    EXPECT_EQ(root["name"].String(), "Roof");
    EXPECT_EQ(root["gangs"].size(), 1u);
    // The bounds are part of the read: 3 passes from 1 to 6 here and is refused from 4 to 6 below.
    EXPECT_EQ(root["gangs"][std::size_t{0}]["size"].Int(1, 6), 3);
    EXPECT_EQ(root["gangs"][std::size_t{0}]["at"].Vector3(), eng::Vec3(1, 2.5f, -3));
    EXPECT_FLOAT_EQ(root.Float("chance", 1.0f), 0.5f);
    EXPECT_EQ(root.Int("missing", 7), 7);
    EXPECT_TRUE(root["flag"].Bool());

    struct Case {
        std::function<void()> read;
        std::string message;
    };
    const Case cases[] = {
        {[&] { (void)root["nosuch"]; }, "levels.json: /: missing required key \"nosuch\""},
        {[&] { (void)root["name"].Int(); }, "levels.json: /name: expected a whole number"},
        {[&] { (void)root["frac"].Int(); }, "levels.json: /frac: expected a whole number"},
        {[&] { (void)root["big"].Int(); }, "levels.json: /big: whole number out of range"},
        {[&] { (void)root["gangs"][std::size_t{1}]; }, "levels.json: /gangs: expected at least 2"},
        {[&] { (void)root["gangs"][std::size_t{0}]["size"].Int(4, 6); },
         "levels.json: /gangs/0/size: expected a whole number from 4 to 6, found 3"},
        {[&] { (void)root["gangs"][std::size_t{0}]["at"][std::size_t{1}].String(); },
         "levels.json: /gangs/0/at/1: expected a string"},
        {[&] {
             // Lists each key of the document but "flag", so that one is reported, with its own
             // path.
             root.OnlyKeys({"name", "gangs", "chance", "big", "frac"});
         },
         "levels.json: /flag: unknown key"},
        {[&] { (void)DataNode::Parse("bad.json", "{\"a\": [1,}"); }, "bad.json: not valid JSON"},
    };
    for (const Case& c : cases) {
        // rfind from position 0 matches at the start only, so a message may carry further detail
        // after the expected text.
        EXPECT_EQ(ErrorOf(c.read).rfind(c.message, 0), 0u) << ErrorOf(c.read);
    }
}

TEST(DataFilesTest, AFolderReplacesTheEmbeddedFilesAndNeverReadsOutsideIt) {
    const auto dir = std::filesystem::temp_directory_path() / "data-files-test";
    // Files left by an interrupted run would show up in Names().
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "sets");
    std::ofstream(dir / "sets" / "a.json") << R"({"x": 1})";
    std::ofstream(dir / "notes.txt") << "not data";

    eng::DataFiles::UseFolder(dir);
    EXPECT_EQ(eng::DataFiles::Names(), std::vector<std::string>{"sets/a.json"});
    EXPECT_EQ(eng::DataFiles::Load("sets/a.json")["x"].Int(), 1);
    // This path leads back to a file that exists in the folder, yet it is refused for climbing out
    // on the way.
    EXPECT_FALSE(eng::DataFiles::Exists("../data-files-test/sets/a.json"));
    EXPECT_NE(ErrorOf([] { (void)eng::DataFiles::Read("../etc/passwd"); }), "no error");
    EXPECT_EQ(ErrorOf([] { (void)eng::DataFiles::Read("sets/b.json"); }).rfind("sets/b.json:", 0),
              0u);
    // The source is shared by the process, so it goes back to the embedded files before the folder
    // is deleted.
    eng::DataFiles::UseEmbedded();
    EXPECT_FALSE(eng::DataFiles::folder().has_value());
    for (const std::string& name : eng::DataFiles::Names()) {
        EXPECT_EQ(eng::DataFiles::Read(name), *eng::DataFiles::Embedded(name));
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
