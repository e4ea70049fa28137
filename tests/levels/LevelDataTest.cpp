/*
 * Checks the shipped level files from three sides: that they hold enough varied content, that the
 * index sets get harder, and that a damaged file is reported by name and field. The first two
 * tests read the embedded data directly. The third uses EditableData, which points the data reader
 * at a temporary copy, breaks one piece of text in it and points the reader back to the embedded
 * files when it goes out of scope. Both the loader, which throws DataError, and the checker, which
 * returns a list of problems, must then give the same message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include <unistd.h>

#include "content/levels/LevelData.hpp"
#include "platform/data/DataError.hpp"
#include "platform/data/DataFiles.hpp"

namespace {

namespace fs = std::filesystem;
using content::LevelSetupData;

// The shipped files, copied into a folder where one of them can be broken.
class EditableData {
public:
    // The process id in the folder name keeps tests running side by side in separate processes
    // apart. Any leftover folder of that name is cleared first, and the reader is switched over
    // only when the files have been written.
    EditableData()
        : dir_(fs::temp_directory_path() / ("level-data-" + std::to_string(::getpid()))) {
        fs::remove_all(dir_);
        for (const std::string& name : eng::DataFiles::Names()) {
            const fs::path path = dir_ / name;
            fs::create_directories(path.parent_path());
            // The stream is a temporary, so the file is closed at the end of this statement and
            // its content is complete before anything reads it.
            std::ofstream(path, std::ios::binary) << *eng::DataFiles::Embedded(name);
        }
        eng::DataFiles::UseFolder(dir_);
    }
    ~EditableData() {
        // The reader goes back to the embedded files before the folder is deleted, so it never
        // points at a folder that is gone.
        eng::DataFiles::UseEmbedded();
        fs::remove_all(dir_);
    }
    // Replaces the first occurrence of `from` in the file.
    void Edit(const std::string& name, const std::string& from, const std::string& to) {
        std::string text = eng::DataFiles::Read(name);
        const std::size_t at = text.find(from);
        // Stops a case from passing or failing for the wrong reason when the shipped text has
        // changed and there is nothing to replace. The assertion leaves Edit only; the calling
        // test goes on, marked as failed.
        ASSERT_NE(at, std::string::npos) << from << " not in " << name;
        text.replace(at, from.size(), to);
        std::ofstream(dir_ / name, std::ios::binary | std::ios::trunc) << text;
    }

private:
    fs::path dir_;
};

// Turns the outcome into text that can be compared. Exceptions other than DataError are not caught
// here and fail the test.
std::string ErrorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const eng::DataError& e) {
        return e.what();
    }
    return "no error";
}

TEST(LevelData, ShippedDataHoldsTheLevelsTheGameNeeds) {
    const LevelSetupData d = content::LoadLevelData();
    EXPECT_GE(d.templates.size(), 18u);
    EXPECT_GE(d.indexSets.size(), 30u);
    ASSERT_TRUE(d.finish.finish);
    EXPECT_GE(d.finish.finish->seats.size(), 8u);
    EXPECT_EQ(d.start.EnemyCount(), 0);
    EXPECT_EQ(d.finish.EnemyCount(), 0);

    // Level 1: a small unarmoured gang that shows the finger.
    ASSERT_EQ(d.firstLevel.gangs.size(), 1u);
    const content::GangData& tutorial = d.firstLevel.gangs[0];
    EXPECT_TRUE(tutorial.tutorialFinger);
    EXPECT_LE(tutorial.enemies.size(), 3u);
    for (const content::EnemyData& e : tutorial.enemies) {
        EXPECT_EQ(e.armour.head + e.armour.chest + e.armour.shoulders + e.armour.legs, 0);
    }

    // The templates differ in play: gang sizes from 1 to 6, armour, barrels, hostages, jump
    // pads between roofs of one building, cuttable props, and roofs at many heights.
    std::set<std::size_t> gangSizes;
    std::set<int> roofHeights;
    int barrels = 0, hostages = 0, armoured = 0, props = 0, innerJumps = 0;
    for (const content::BuildingData& b : d.templates) {
        for (const content::GangData& g : b.gangs) {
            gangSizes.insert(g.enemies.size());
            barrels += g.barrel ? 1 : 0;
            hostages += g.hostage ? 1 : 0;
            for (const content::EnemyData& e : g.enemies)
                armoured += e.armour.head > 0 ? 1 : 0;
        }
        for (const content::PartData& p : b.parts) {
            props += (p.kind == "crate" || p.kind == "panel") ? 1 : 0;
            // The height is cut to a whole number, so roofs at 7.2 and 7.9 count as one height and
            // only clear differences add to the set.
            if (p.kind == "roof") roofHeights.insert(static_cast<int>(p.at.y));
        }
        // The last stop is left out, since a jump from there leads out of the building. Writing i
        // + 1 on the left also keeps an empty list from wrapping below zero.
        for (std::size_t i = 0; i + 1 < b.stops.size(); ++i)
            innerJumps += b.stops[i].jumpPad;
    }
    // An exact match: a missing size fails, and so does a gang of seven.
    EXPECT_EQ(gangSizes, (std::set<std::size_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_GT(barrels, 4);
    EXPECT_GT(hostages, 4);
    EXPECT_GT(armoured, 10);
    EXPECT_GT(props, 10);
    EXPECT_GT(innerJumps, 1);
    EXPECT_GT(roofHeights.size(), 10u);
}

TEST(LevelData, IndexSetsGrowHarderFromLevelFiveOn) {
    const LevelSetupData d = content::LoadLevelData();
    // Enemies of a set, taking each index from the list left by the earlier buildings.
    auto enemies = [&](const game::BolumIndisSeti& s) {
        std::vector<int> left;
        for (const content::BuildingData& b : d.templates)
            left.push_back(b.EnemyCount());
        int total = 0;
        // With the set {8, 3, 12}, index 8 takes template 8 and index 3 takes template 3. Both are
        // then missing from the list, so index 12 lands on template 14.
        for (int i : {s.ilkBinaIndis, s.ikinciBinaIndis, s.ucuncuBinaIndis}) {
            total += left[static_cast<std::size_t>(i)];
            left.erase(left.begin() + i);
        }
        return total;
    };
    // Level 5 plays set 4; sets 0 to 3 come round after the last one.
    const std::size_t n = d.indexSets.size();
    int first = enemies(d.indexSets[4]);
    int last = enemies(d.indexSets[n - 1]);
    EXPECT_LT(first, last);
    int previousQuarter = 0;
    for (std::size_t q = 0; q < 4; ++q) {
        int sum = 0;
        // Splits the sets from 4 on into four nearly equal runs, multiplying before dividing so no
        // set is lost. With 30 sets the borders are 4, 10, 17, 23 and 30.
        const std::size_t from = 4 + q * (n - 4) / 4;
        const std::size_t to = 4 + (q + 1) * (n - 4) / 4;
        for (std::size_t i = from; i < to; ++i)
            sum += enemies(d.indexSets[i]);
        // Whole-number averages, so a drop of less than one enemy between quarters can pass; equal
        // quarters are accepted too.
        const int average = sum / static_cast<int>(to - from);
        EXPECT_GE(average, previousQuarter) << "quarter " << q;
        previousQuarter = average;
    }
}

TEST(LevelData, ABrokenFileNamesTheFileAndTheField) {
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* message;
    };
    // The expected messages are beginnings, not whole texts. The doubled comma breaks the syntax,
    // so no field is named there, and the jump pad case stops at /parts/ so that it does not
    // depend on the part's place in the list.
    const Case cases[] = {
        {"levels/levels.json", "\"spacing\": 80,", "\"spacing\": 80,,",
         "levels/levels.json: not valid JSON"},
        {"levels/levels.json", "\"spacing\"", "\"spacnig\"",
         "levels/levels.json: /spacnig: unknown key"},
        {"levels/levels.json", "[8, 3, 12]", "[8, 3, 18]",
         "levels/levels.json: /indexSets/4/2: expected a whole number from 0 to 17"},
        {"levels/levels.json", "\"start\": \"start\"", "\"start\": \"nowhere\"",
         "levels/levels.json: /start: no building file levels/buildings/nowhere.json"},
        {"levels/buildings/ledge.json", "\"stop\": \"a\"", "\"stop\": \"zz\"",
         "levels/buildings/ledge.json: /gangs/0/stop: no stop with id \"zz\""},
        {"levels/buildings/ledge.json", "\"kind\": \"jumpPad\",\n      \"stop\": \"b\"",
         "\"kind\": \"jumpPad\",\n      \"stop\": \"q\"", "levels/buildings/ledge.json: /parts/"},
        {"levels/buildings/ledge.json", "\"walls\": \"brick\"", "\"walls\": \"plaid\"",
         "levels/buildings/ledge.json: /style/walls: unknown colour \"plaid\""},
        {"levels/buildings/ledge.json", "\"enemies\"", "\"enemys\"",
         "levels/buildings/ledge.json: /gangs/0/enemys: unknown key"},
        {"levels/buildings/finish.json", "\"seats\"", "\"seatz\"",
         "levels/buildings/finish.json: /finish/seatz: unknown key"},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so an edit never meets the damage of the one before.
        EditableData folder;
        folder.Edit(c.file, c.from, c.to);
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // the message begins with the expected text.
        const std::string message = ErrorOf([] { (void)content::LoadLevelData(); });
        EXPECT_EQ(message.rfind(c.message, 0), 0u) << message;
        // The checker reports the same fault and fails.
        const std::vector<std::string> problems = content::CheckAllData();
        ASSERT_FALSE(problems.empty()) << c.file;
        EXPECT_EQ(problems.front().rfind(c.message, 0), 0u) << problems.front();
    }
    // The last folder is gone by now, so this checks the embedded files again and shows that they
    // have no problems of their own.
    EXPECT_TRUE(content::CheckAllData().empty());
}

}  // namespace
