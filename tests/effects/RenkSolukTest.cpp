/*
 * Checks the fade of a dead enemy's materials towards a shared dead colour. The fixture puts that
 * colour into a static of GameControl before each test and builds parts whose own material bears a
 * chosen name. The fade picks its parts by that name, runs for about five seconds and allows one
 * instance per hierarchy, and each test pins down one of these rules.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameControl.hpp"
#include "effects/RenkSoluk.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/scene/SceneObject.hpp"

namespace {

using game::GameControl;
using game::RenkSoluk;

const eng::Color kOlu{0.2f, 0.2f, 0.25f, 1.0f};
const eng::Color kCanli{0.9f, 0.4f, 0.1f, 1.0f};

class RenkSolukTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The target colour must be in place before a fade is added, as the fade has nowhere else
        // to get it from.
        GameControl::oluMaterialS = std::make_shared<eng::Material>("olu", kOlu);
        host.LoadScene([] {});
    }
    // The static outlives the fixture, so it is emptied to keep one test's material out of the
    // next.
    void TearDown() override { GameControl::oluMaterialS.reset(); }

    // A renderer whose own material instance carries `ad`, as the fade reads it.
    eng::Ref<eng::MeshRenderer> Parca(const std::string& isim, const std::string& ad,
                                      eng::Ref<eng::Transform> parent = {}) {
        auto obje = eng::SceneObject::Create(isim, parent);
        auto r = obje->AddComponent<eng::MeshRenderer>();
        // The shared material goes in first, since material() makes the renderer's own copy from
        // it. The new name then lands on the copy alone.
        r->SetSharedMaterial(std::make_shared<eng::Material>("kaynak", kCanli));
        r->material()->SetName(ad);
        return r;
    }

    // Distance over all four channels; both test colours have alpha 1, so only red, green and blue
    // count.
    static float Uzaklik(eng::Color a, eng::Color b) { return glm::length(a - b); }

    eng::HeadlessHost host;
};

TEST_F(RenkSolukTest, MaterialNamesThatFade) {
    struct Durum {
        const char* ad;
        bool solar;
    };
    // The whole name must match, including case: "toon (Instance)" fades but plain "toon" does
    // not, and "Toon2" is not taken for "Toon".
    const Durum durumlar[] = {
        {"Toon", true},
        {"toon 1 (Instance)", true},
        {"toon (Instance)", true},
        {"degisim", true},
        {"toon", false},
        {"Deri", false},
        {"Metal (Instance)", false},
        {"Toon2", false},
        {"", false},
    };
    auto kok = eng::SceneObject::Create("dusman");
    std::vector<eng::Ref<eng::MeshRenderer>> parcalar;
    for (const Durum& d : durumlar)
        parcalar.push_back(Parca(d.ad, d.ad, kok->transform()));
    // Added after the parts, so that they are already below it when it gathers its renderers.
    auto soluk = kok->AddComponent<RenkSoluk>();
    host.RunFrames(2);

    ASSERT_EQ(soluk->yeniMeshler.size(), 4u);
    host.RunFrames(60);
    for (std::size_t i = 0; i < parcalar.size(); ++i) {
        // The two colours start about 0.74 apart, so a fading part must have come within about
        // 0.37 by now, while the others must match their first colour exactly.
        const float kalan = Uzaklik(parcalar[i]->material()->color(), kOlu);
        if (durumlar[i].solar) {
            EXPECT_LT(kalan, 0.5f * Uzaklik(kCanli, kOlu)) << durumlar[i].ad;
        } else {
            EXPECT_EQ(parcalar[i]->material()->color(), kCanli) << durumlar[i].ad;
        }
        // The name rule is also asked directly, which tells a wrong rule from a fade that failed
        // to run.
        EXPECT_EQ(RenkSoluk::SolacakMateryalAdi(durumlar[i].ad), durumlar[i].solar)
            << durumlar[i].ad;
    }
}

TEST_F(RenkSolukTest, ReachesTheDeadColourAndStopsAfterFiveSeconds) {
    auto parca = Parca("parca", "degisim");
    parca->gameObject()->AddComponent<RenkSoluk>();
    host.RunSeconds(4.9);
    EXPECT_LT(Uzaklik(parca->material()->color(), kOlu), 1e-3f);

    host.RunSeconds(0.3);
    // At about 5.2 s the live colour is put back by hand. A fade still running would pull it
    // towards the dead colour again during the next second.
    parca->material()->SetColor(kCanli);
    host.RunSeconds(1.0);
    EXPECT_EQ(parca->material()->color(), kCanli);
}

TEST_F(RenkSolukTest, OnlyTheFirstFadeOfAHierarchyRuns) {
    auto kok = eng::SceneObject::Create("kok");
    auto kendi = Parca("govde", "Toon", kok->transform());
    auto kol = Parca("kol", "Toon", kok->transform());
    auto ilk = kol->gameObject()->AddComponent<RenkSoluk>();
    host.RunFrames(2);

    auto ikinci = kok->AddComponent<RenkSoluk>();
    host.RunFrames(30);
    // The late fade on the root finds one already below it and removes itself, so the reference
    // goes null. The root's other part therefore keeps its colour.
    EXPECT_TRUE(ikinci == nullptr);
    EXPECT_FALSE(ilk == nullptr);
    EXPECT_EQ(kok->GetComponentsInChildren<RenkSoluk>().size(), 1u);
    EXPECT_EQ(kendi->material()->color(), kCanli);
    EXPECT_NE(kol->material()->color(), kCanli);
}

TEST_F(RenkSolukTest, DestroyedPiecesAreSkipped) {
    auto kok = eng::SceneObject::Create("kok");
    auto kalan = Parca("kalan", "degisim", kok->transform());
    auto giden = Parca("giden", "degisim", kok->transform());
    kok->AddComponent<RenkSoluk>();
    host.RunFrames(2);
    // The part goes after two frames, when the fade has already listed it. The remaining part must
    // keep fading in spite of the dead entry.
    eng::Destroy(giden->gameObject());
    host.RunFrames(10);
    EXPECT_NE(kalan->material()->color(), kCanli);
}

}  // namespace
