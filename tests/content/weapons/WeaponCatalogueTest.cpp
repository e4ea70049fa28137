/*
 * Checks the weapon data file from three sides: the shipped copy has the expected shape, altered
 * copies are refused by WeaponCatalogue::Parse, and the shop build passes such a refusal on.
 * Errors arrive as DataError, whose file and path name the faulty field, and the tests compare
 * these rather than the message. The last test switches the source that DataFiles reads from,
 * which is shared state, and switches it back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "content/shop/ShopWindow.hpp"
#include "content/weapons/WeaponCatalogue.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/data/DataError.hpp"
#include "platform/data/DataFiles.hpp"
#include "platform/data/DataNode.hpp"
#include "platform/device/DataFolder.hpp"
#include "platform/ui/RectTransform.hpp"

namespace {

using content::WeaponCatalogue;
using game::TumSilahlar;

TEST(WeaponCatalogue, ShippedFileHoldsEveryWeaponOnceInTheRightSections) {
    const WeaponCatalogue c = WeaponCatalogue::Load();
    EXPECT_EQ(c.defaultWeapon, TumSilahlar::Katana);
    EXPECT_EQ(c.common.size(), 8u);
    EXPECT_EQ(c.rare.size(), 6u);
    EXPECT_EQ(c.epic.size(), 12u);
    // A set drops repeats, so 1 + 8 + 6 + 12 = 27 distinct entries means that no weapon is listed
    // twice.
    std::set<TumSilahlar> all{c.defaultWeapon};
    for (const auto* list : {&c.common, &c.rare, &c.epic})
        all.insert(list->begin(), list->end());
    EXPECT_EQ(all.size(), 27u);

    ASSERT_EQ(c.rewardBar.size(), 6u);
    const int levels[] = {5, 10, 15, 20, 30, 40};
    for (std::size_t i = 0; i < c.rewardBar.size(); ++i) {
        EXPECT_EQ(c.rewardBar[i].level, levels[i]);
        // The bar takes the second half of the epic section: entry 0 (level 5) is epic[6] and
        // entry 5 (level 40) is epic[11].
        EXPECT_EQ(c.rewardBar[i].weapon, c.epic[6 + i]) << "bar products follow the advert ones";
    }
    EXPECT_EQ(c.Title(TumSilahlar::Tabela), "Road Sign");
}

// Each broken copy of the shipped file must be refused with the field that is wrong.
TEST(WeaponCatalogue, BrokenFilesNameTheFieldAtFault) {
    const std::string good = *eng::DataFiles::Embedded(WeaponCatalogue::kFile);
    struct Case {
        const char* what;
        std::string from, to;
        std::string path;
    };
    // The paths show where blame falls: a repeat on its second place, a section of wrong length on
    // the section itself, a misspelt key on the name found in the file. In the level case 20 is
    // followed by 12, so entry 4 is at fault.
    const Case cases[] = {
        {"unknown default", "\"default\": \"Katana\"", "\"default\": \"Excalibur\"", "/default"},
        {"weapon twice", "\"Machete\", \"Boru\"", "\"Machete\", \"Machete\"", "/sections/common/1"},
        {"short section", "\"Dadao\", \"Scimitar\", ", "", "/sections/rare"},
        {"bar weapon with an advert target", "{\"weapon\": \"Orak\"", "{\"weapon\": \"Mace\"",
         "/rewardBar/0/weapon"},
        {"falling bar levels", "\"level\": 30", "\"level\": 12", "/rewardBar/4/level"},
        {"misspelt key", "\"rewardBar\"", "\"rewardbar\"", "/rewardbar"},
        {"missing title", "\"Kalem\": \"Pencil\"", "\"Kalem2\": \"Pencil\"", "/titles/Kalem2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = good;
        const auto at = text.find(c.from);
        // If the shipped file is reworded and the text is no longer found, the test stops here
        // instead of replacing at an invalid position.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.from.size(), c.to);
        try {
            WeaponCatalogue::Parse(eng::DataNode::Parse(WeaponCatalogue::kFile, text));
            ADD_FAILURE() << "accepted";
        } catch (const eng::DataError& e) {
            EXPECT_EQ(e.file(), WeaponCatalogue::kFile);
            EXPECT_EQ(e.path(), c.path) << e.what();
        }
    }
}

// The shop is built from the data file in use: a broken copy in the data folder stops the
// build with the file and field named, before any product exists.
TEST(WeaponCatalogue, ShopRefusesToBuildFromABrokenFile) {
    const auto folder = eng::DataFolder::Path() / "broken-data";
    std::filesystem::create_directories(folder);
    std::string text = *eng::DataFiles::Embedded(WeaponCatalogue::kFile);
    text.replace(text.find("\"Trident\""), 9, "\"Fork\"");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // folder is put in use.
    std::ofstream(folder / WeaponCatalogue::kFile) << text;
    eng::DataFiles::UseFolder(folder);

    eng::HeadlessHost host;
    std::string path;
    host.LoadScene([&] {
        auto panel = eng::RectTransform::Create("Panel");
        try {
            content::BuildShopContents(panel->transform());
        } catch (const eng::DataError& e) {
            path = e.file() + ":" + e.path();
        }
    });
    eng::DataFiles::UseEmbedded();
    EXPECT_EQ(path, "weapons.json:/sections/epic/4");
}

}  // namespace
