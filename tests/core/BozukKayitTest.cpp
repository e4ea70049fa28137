/*
 * Plants an unreadable or absent "Level" in a settings file that already holds other values, then
 * starts the level scene on it and checks what was repaired. The row is written with raw SQL, the
 * store is reopened, and UIKontrol and LevelGosterge run for a few frames before the values are
 * compared.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Anahtarlar.hpp"
#include "core/GeciciKayit.hpp"
#include "levels/LevelGosterge.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/scene/SceneObject.hpp"
#include "ui/UIKontrol.hpp"

namespace {

using game::Anahtarlar;
using game::LevelGosterge;
using game::UIKontrol;

// One damaged case; ad becomes part of the test name and sql is pasted unchanged into the INSERT,
// so text values carry their own quotes.
struct BozukDeger {
    const char* ad;
    const char* sql;  // the stored "Level" as SQL, or nullptr for no "Level" at all
};

class BozukLevelDegeri : public ::testing::TestWithParam<BozukDeger> {};

// A "Level" that cannot be read is no first run: it is repaired to 1 and the coins, the
// rating answer and the level counter stay as they were.
TEST_P(BozukLevelDegeri, IsRepairedAndNothingElseIsOverwritten) {
    core_test::GeciciKayit depo;
    auto& kayit = depo.kayit();
    kayit.SetInt(Anahtarlar::Para, 1234);
    kayit.SetInt(Anahtarlar::rateUs, 1);
    kayit.SetInt(Anahtarlar::Count, 9);
    const std::filesystem::path dosya = kayit.Path();
    if (GetParam().sql) {
        // Goes around SetInt, which takes an integer and so could not store text, a fraction, NULL
        // or a blob.
        storage_test::RawExecute(
            dosya, std::string("INSERT INTO settings VALUES ('Level', ") + GetParam().sql + ")");
    }
    // Opens the file again so that the scene starts from what the raw write left on disk.
    depo.YenidenAc();

    eng::HeadlessHost host;
    host.LoadScene([] {
        eng::SceneObject::Create("UI")->AddComponent<UIKontrol>();
        eng::SceneObject::Create("LevelBar")->AddComponent<LevelGosterge>();
    });
    host.RunFrames(3);

    EXPECT_EQ(depo.kayit().GetInt(Anahtarlar::Level), 1);
    EXPECT_EQ(LevelGosterge::lg->mevcutLevel, 1);
    EXPECT_EQ(depo.kayit().GetInt(Anahtarlar::Para), 1234);
    EXPECT_EQ(depo.kayit().GetInt(Anahtarlar::rateUs), 1);
    EXPECT_EQ(depo.kayit().GetInt(Anahtarlar::Count), 9);
}

// The two integer cases lie one step outside the 32-bit range, whose limits are 2147483647 and
// -2147483648. The missing case differs from a first run by the other keys already stored.
INSTANTIATE_TEST_SUITE_P(Degerler, BozukLevelDegeri,
                         ::testing::Values(BozukDeger{"Text", "'yedi'"}, BozukDeger{"Real", "7.5"},
                                           BozukDeger{"Null", "NULL"}, BozukDeger{"Blob", "x'07'"},
                                           BozukDeger{"AboveInt32", "2147483648"},
                                           BozukDeger{"BelowInt32", "-2147483649"},
                                           BozukDeger{"Missing", nullptr}),
                         [](const ::testing::TestParamInfo<BozukDeger>& p) {
                             // GoogleTest accepts letters, digits and underscores in these names,
                             // so ad must keep to them and be unique.
                             return std::string(p.param.ad);
                         });

}  // namespace
