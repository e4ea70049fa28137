/*
 * Exercises the general helpers of UzantiMetotlar: toggling objects, printing lists, random picks,
 * key-triggered calls and cloning prefabs. Most of the checks call a helper and look at the result
 * at once, but the key test needs a scripted input source, a component that calls the helper in
 * its update, and a host stepped frame by frame. Printed lists are read back from the captured
 * log, which is cleared first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/UzantiMetotlar.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/input/InputState.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/Engine.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/scene/SceneObject.hpp"

namespace {

using game::UzantiMetotlar;

TEST(UzantiMetotlar, ObjeDegisFlipsTheOwnFlagWhateverTheParent) {
    eng::HeadlessHost host;
    host.LoadScene([] {});
    auto parent = eng::SceneObject::Create("parent");
    auto obje = eng::SceneObject::Create("obje", parent->transform());

    // New objects start active, so the first toggle switches this one off.
    UzantiMetotlar::ObjeDegis(obje);
    EXPECT_FALSE(obje->activeSelf());

    UzantiMetotlar::ObjeKapa(parent);
    // The parent is off by now. Toggling by activeInHierarchy would see the same state before and
    // after, so the own flag has to be the one flipped.
    UzantiMetotlar::ObjeDegis(obje);
    EXPECT_TRUE(obje->activeSelf());
    EXPECT_FALSE(obje->activeInHierarchy());

    UzantiMetotlar::ObjeAc(parent);
    EXPECT_TRUE(obje->activeInHierarchy());
}

TEST(UzantiMetotlar, ListYazdirWritesOneEntryWithEmptyPlacesForAbsentElements) {
    eng::Log::ClearCaptured();
    // The absent element keeps its place between the commas, so positions in the printed list
    // still match the list's indices.
    UzantiMetotlar::ListYazdir(std::vector<std::optional<std::string>>{"a", std::nullopt, "c"});
    UzantiMetotlar::ListYazdir(std::vector<int>{});
    UzantiMetotlar::ListYazdir(std::vector<int>{4, 5});
    const std::vector<std::string> satirlar = eng::Log::Captured();
    // One entry per call, however many elements the list has; the empty list gets its own entry
    // too.
    ASSERT_EQ(satirlar.size(), 3u);
    EXPECT_NE(satirlar[0].find("{a, , c}\n"), std::string::npos) << satirlar[0];
    EXPECT_NE(satirlar[1].find("{}\n"), std::string::npos) << satirlar[1];
    EXPECT_NE(satirlar[2].find("{4, 5}\n"), std::string::npos) << satirlar[2];
}

TEST(UzantiMetotlar, RastgeleElemanSecReachesEveryElementAndNoOther) {
    const std::vector<std::string> liste{"bir", "iki", "uc"};
    std::set<std::string> gorulen;
    // With even odds, missing one of three words in 300 draws has a chance of about 3 * (2/3)^300,
    // practically zero.
    for (int i = 0; i < 300; ++i)
        gorulen.insert(UzantiMetotlar::RastgeleElemanSec(liste));
    EXPECT_EQ(gorulen, std::set<std::string>(liste.begin(), liste.end()));
    const std::vector<int> tek{9};
    EXPECT_EQ(UzantiMetotlar::RastgeleElemanSec(tek), 9);
    // A caller's empty list is a clear error, not a read past the end.
    EXPECT_THROW(UzantiMetotlar::RastgeleElemanSec(std::vector<int>{}), std::out_of_range);
}

// Holds a key down from one frame to another, as a keyboard would.
class TusKaynagi : public eng::InputSource {
public:
    std::vector<bool> basili;  // per frame
    std::size_t kare = 0;
    // Compares this frame with the one before and reports changes alone, so a held key gives one
    // press and no repeats. Frames past the end of the list count as released.
    void Poll(eng::InputState& state) override {
        const bool simdi = kare < basili.size() && basili[kare];
        const bool once = kare > 0 && kare - 1 < basili.size() && basili[kare - 1];
        if (simdi && !once) state.KeyPress(eng::Key::P);
        if (!simdi && once) state.KeyRelease(eng::Key::P);
        ++kare;
    }
};

// Counts how often the helper runs its callback when asked once per frame.
class TusSayaci : public eng::Component {
public:
    int sayi = 0;
    void Update() override {
        UzantiMetotlar::MetotKontrol(eng::Key::P, [this] { ++sayi; });
    }
};

TEST(UzantiMetotlar, MetotKontrolRunsOnlyInTheFrameTheKeyGoesDown) {
    eng::HeadlessHost host;
    TusKaynagi kaynak;
    // Two presses: one held for frames 1 to 3, one for frame 5 alone.
    kaynak.basili = {false, true, true, true, false, true, false};
    host.engine().SetInputSource(&kaynak);
    eng::Ref<TusSayaci> sayac;
    host.LoadScene([&] { sayac = eng::SceneObject::Create("s")->AddComponent<TusSayaci>(); });
    std::vector<int> sayilar;
    // Each step polls the source once, so frame i of the host matches entry i of the list.
    for (std::size_t i = 0; i < kaynak.basili.size(); ++i) {
        host.Step();
        sayilar.push_back(sayac->sayi);
    }
    // The count rises at frames 1 and 5. Reacting to a held key would give 3 by frame 3, and
    // reacting to the release would raise it at frame 4.
    EXPECT_EQ(sayilar, (std::vector<int>{0, 1, 1, 1, 1, 2, 2}));
    // kaynak is declared after host and destroyed before it, so the engine is pointed back at the
    // host's own input first.
    host.engine().SetInputSource(&host.input());
}

TEST(UzantiMetotlar, ObjeUretPlacesNamesAndParentsTheClone) {
    eng::HeadlessHost host;
    host.LoadScene([] {});
    auto parent = eng::SceneObject::Create("parent");
    // Shift and scale tell world from local placement: (1, 2, 3) taken as local would land at (12,
    // 4, 6).
    parent->transform()->SetPosition(eng::Vec3(10.0f, 0.0f, 0.0f));
    parent->transform()->SetLocalScale(eng::Vec3(2.0f));
    const eng::Prefab sablon("kutu", [](eng::Ref<eng::SceneObject> kok) {
        eng::SceneObject::Create("ic", kok->transform());
    });

    auto kopya = UzantiMetotlar::ObjeUret(sablon, eng::Vec3(1.0f, 2.0f, 3.0f), 90.0f,
                                          parent->transform(), "yeni");
    EXPECT_EQ(kopya->name(), "yeni");
    EXPECT_TRUE(kopya->transform()->parent() == parent->transform());
    EXPECT_TRUE(eng::math::Equal(kopya->transform()->position(), eng::Vec3(1.0f, 2.0f, 3.0f)));
    EXPECT_LT(eng::math::Angle(kopya->transform()->rotation(), eng::math::Euler(0.0f, 90.0f, 0.0f)),
              1e-3f);
    // The child made by the prefab's build function must come along with the clone.
    EXPECT_EQ(kopya->transform()->childCount(), 1);

    // With the optional arguments left out, the clone has no parent and no rotation and keeps the
    // prefab's name.
    auto serbest = UzantiMetotlar::ObjeUret(sablon, eng::Vec3(0.0f, 5.0f, 0.0f));
    EXPECT_TRUE(serbest->transform()->parent() == nullptr);
    EXPECT_LT(eng::math::Angle(serbest->transform()->rotation(), eng::kIdentity), 1e-3f);
    EXPECT_EQ(serbest->name(), "kutu");
}

}  // namespace
