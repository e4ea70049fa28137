/*
 * Plays a level through the real screens with the advert controllers running, and reads the result
 * back from an event log on disk. SeviyeSahnesi adds the screens to the base scene and opens the
 * log at a fixed point of Yukle; OynaVeKazan then presses the buttons of a full round in order,
 * letting game time pass between them. Satirlar and Ozet turn the file into short strings to
 * compare. The remaining tests cover a revive with no advert ready and a log that cannot be
 * written.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/screens/ScreenSettings.hpp"
#include "content/screens/Screens.hpp"
#include "levels/LevelGosterge.hpp"
#include "platform/log/Log.hpp"
#include "platform/storage/StorageTestSupport.hpp"
#include "services/ReklamSahnesi.hpp"
#include "ui/UIKontrol.hpp"

namespace {

using eng::AdFormat;
using nlohmann::ordered_json;
using services_test::ReklamSahnesi;

// A level scene with the screens and the advert controllers, its events in a real event log.
class SeviyeSahnesi : public ReklamSahnesi {
public:
    explicit SeviyeSahnesi(const std::filesystem::path& olayDosyasi) {
        // Yukle runs this after the leftover request is cleared and before the first adverts
        // answer, so the file starts with the banner event and holds nothing of that request. The
        // path is captured by value, because the callback runs after the constructor has returned.
        temizlendi = [olayDosyasi] { eng::Analytics::Instance().UseEventLog(olayDosyasi); };
        // Kur runs this on every load, so the level that follows a win gets its screens as well.
        ek = [] {
            auto bar = eng::SceneObject::Create("LevelGosterge");
            bar->AddComponent<game::LevelGosterge>()->mevcutDusmanAdet = 4;
            content::ScreenSettings ayar;
            ayar.storePage = "https://store.test/app";
            ayar.privacyPolicy = "https://privacy.test/policy";
            ayar.earningsSeconds = 1.0f;
            ayar.barFillSeconds = 2.0f;
            content::BuildScreens(ayar);
        };
        // The base constructor has already reopened the settings in memory, so these values are
        // kept; they have to be in place before Yukle builds the scene.
        auto& k = eng::StoredSettings::Instance();
        k.SetInt(game::Anahtarlar::GDPR, 1);
        k.SetInt(game::Anahtarlar::Count, 1);
        // A returning player whose shop is set up (it owns the default weapon): no old-player
        // reload on the first load.
        k.SetInt("Katana", 1);
    }
    // Goes through the static pointer on every call, so no reference from before a scene reload is
    // kept. It can be used once Yukle has built the screens.
    game::UIKontrol& ui() { return *game::UIKontrol::ui; }

    // Start, death, revive after an advert, win, continue: the level ends through an
    // interstitial and the next one loads.
    void OynaVeKazan() {
        // The calls depend on their order: the revive needs a death first, and the win needs the
        // revive advert to have closed. The waits between them leave time for the advert and the
        // screens; 3.6 s is more than the 1 s and 2 s set in the constructor put together.
        ui().Basla();
        host.RunSeconds(3.0);
        ui().LoseDuzeni();
        host.RunSeconds(1.0);
        ui().LoseContinueButon();
        host.RunSeconds(4.0);
        ui().WinDuzeni();
        host.RunSeconds(3.6);
        // A level lasts longer than the cool-down the revive advert started.
        game::GameControl::reklamZamani -= std::chrono::seconds(31);
        ui().Devam(true);
        // Enough frames for the interstitial to play, the follow-up to run and the next scene to
        // load and show its banner.
        host.RunFrames(4);
    }
};

std::vector<ordered_json> Satirlar(const std::filesystem::path& dosya) {
    // Each line of the file is one JSON object. A file that cannot be opened gives an empty list,
    // while a malformed line makes parse throw and fails the test. The ordered JSON type keeps the
    // keys as written, so their order can be compared.
    std::vector<ordered_json> out;
    std::ifstream in(dosya);
    for (std::string satir; std::getline(in, satir);)
        out.push_back(ordered_json::parse(satir));
    return out;
}

// "event(key=value, key:int, ...)": strings and the level and continue numbers with their
// values, other integers by their type.
std::string Ozet(const ordered_json& satir) {
    // For example, an event rate_us with rate_result 0 becomes "rate_us(rate_result:int)". A value
    // that is neither a string nor an integer is marked ":?", so an unexpected type shows up as a
    // mismatch.
    std::string out = satir["event"].get<std::string>() + "(";
    for (const auto& [k, v] : satir["params"].items()) {
        // The first parameter follows the opening bracket directly and gets no comma.
        if (out.back() != '(') out += ", ";
        if (v.is_string())
            out += k + "=" + v.get<std::string>();
        else if (v.is_number_integer() && (k == "level_number" || k == "continue"))
            out += k + "=" + std::to_string(v.get<int>());
        else if (v.is_number_integer())
            out += k + ":int";
        else
            out += k + ":?";
    }
    return out + ")";
}

TEST(SeviyeAkisiTest, TheEventLogOfAPlayedLevelHoldsEveryEventInOrderWithItsKeysAndTypes) {
    // Declared before the scene, so it is destroyed after it and the folder exists as long as the
    // scene may write to it.
    storage_test::TempDir dir;
    const auto dosya = dir.Path() / "events.jsonl";
    SeviyeSahnesi s(dosya);
    s.Yukle(3);
    s.OynaVeKazan();
    ASSERT_EQ(s.kurulum, 2) << "the next level loaded";

    const auto satirlar = Satirlar(dosya);
    std::vector<std::string> ozet;
    for (const auto& satir : satirlar)
        ozet.push_back(Ozet(satir));
    // The name is taken from the second line, expected to be level_start, so the test does not fix
    // what level 3 is called but still requires level_finish to carry the same name. With fewer
    // than two lines "?" avoids a bad index and the comparison below fails.
    const std::string bolum =
        satirlar.size() > 1 ? satirlar[1]["params"]["level_name"].get<std::string>() : "?";
    // The banner event stands at both ends: the first comes from this level's load and the last
    // from the next level's. continue=1 counts the one revive.
    const std::vector<std::string> beklenen = {
        "video_ads_watch(ad_type=banner, placement=level_start, result=watched, connection=on)",
        "level_start(level_number=3, level_name=" + bolum + ", level_count:int, level_diff:int)",
        "video_ads_available(ad_type=rewarded, placement=revive, result=success, connection=on)",
        "video_ads_started(ad_type=rewarded, placement=revive, result=start, connection=on)",
        "video_ads_watch(ad_type=rewarded, placement=revive, result=watched, connection=on, "
        "level_number=3)",
        "level_finish(level_number=3, level_name=" + bolum +
            ", level_count:int, level_diff:int, continue=1, result=win, time:int, progress:int)",
        "video_ads_available(ad_type=interstitial, placement=level_finish, result=success, "
        "connection=on)",
        "video_ads_started(ad_type=interstitial, placement=level_finish, result=start, "
        "connection=on)",
        "video_ads_watch(ad_type=interstitial, placement=level_finish, result=watched, "
        "connection=on)",
        "video_ads_watch(ad_type=banner, placement=level_start, result=watched, connection=on)",
    };
    EXPECT_EQ(ozet, beklenen);
    for (const auto& satir : satirlar) {
        // One session id covers the whole run, including the scene reload.
        EXPECT_EQ(satir["session"], satirlar[0]["session"]);
        EXPECT_TRUE(satir["time"].is_string());
    }
}

TEST(SeviyeAkisiTest, AReviveWithNoAdvertReadyReportsItAndTheOfferCountsDownAsBefore) {
    storage_test::TempDir dir;
    SeviyeSahnesi s(dir.Path() / "events.jsonl");
    // Set before Yukle, so that the first rewarded load already brings nothing.
    s.ag().SetFill(AdFormat::Rewarded, false);
    s.Yukle(2);
    s.ui().Basla();
    s.ui().LoseDuzeni();
    s.host.RunSeconds(1.0);
    s.ui().LoseContinueButon();
    s.host.RunSeconds(1.0);
    const auto satirlar = Satirlar(dir.Path() / "events.jsonl");
    ASSERT_FALSE(satirlar.empty());
    // The refused request must be the newest line, so nothing is reported after it.
    EXPECT_EQ(Ozet(satirlar.back()),
              "video_ads_available(ad_type=rewarded, placement=revive, result=not_available, "
              "connection=on)");
    EXPECT_TRUE(s.ui().loseTeklifiAcik()) << "the offer goes on";
    // The offer is still open 2 s after LoseDuzeni and closed by 7 s: the failed request neither
    // ends it nor keeps it open.
    s.host.RunSeconds(5.0);
    EXPECT_FALSE(s.ui().loseTeklifiAcik()) << "and ends on time";
    EXPECT_FALSE(s.ui().yenidenDogdu);
    EXPECT_TRUE(game::UIKontrol::ui->retryButon->activeInHierarchy());
}

TEST(SeviyeAkisiTest, AnUnwritableEventLogLeavesPlayUnharmed) {
    storage_test::TempDir dir;
    // The temporary stream closes at the end of the statement, so a plain file is in place before
    // the scene tries to use that path as a folder.
    std::ofstream(dir.Path() / "blocker") << "a file where the folder should be";
    SeviyeSahnesi s(dir.Path() / "blocker" / "events.jsonl");
    // Cleared before Yukle, which is where the event log gets opened.
    eng::Log::ClearCaptured();
    s.Yukle(3);
    s.OynaVeKazan();
    EXPECT_EQ(s.kurulum, 2) << "the level ended through its interstitial and the next loaded";
    // The win moves the stored level from 3 to 4 although no event could be written.
    EXPECT_EQ(eng::StoredSettings::Instance().GetInt(game::Anahtarlar::Level), 4);
    EXPECT_TRUE(s.ui().yenidenDogdu || s.kurulum == 2);
    int uyari = 0;
    for (const std::string& satir : eng::Log::Captured()) {
        if (satir.find("cannot write the event log") != std::string::npos) ++uyari;
    }
    // The round sends many events, but the failure is logged once and not for each of them.
    EXPECT_EQ(uyari, 1);
}

}  // namespace
