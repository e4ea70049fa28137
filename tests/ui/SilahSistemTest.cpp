/*
 * Checks how the weapon display switches, looks up and parks weapon models. The fixture builds a
 * display and a separate rack from one weapon set, both starting on the katana, then registers the
 * rack with the display, so a single SilahDegis call has to change both. Power-up state comes from
 * Kesilme::tekAtma and the scene's MeshKontrol, which the first test sets before it switches.
 */
#include <gtest/gtest.h>

#include "content/weapons/WeaponRack.hpp"
#include "cutting/Kesilme.hpp"
#include "cutting/MeshKontrol.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/render/MeshOutline.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "ui/SilahSistem.hpp"

namespace {

using game::SilahSistem;
using game::TumSilahlar;

class SilahSistemTest : public ::testing::Test {
protected:
    void SetUp() override {
        host_.LoadScene([this] {
            set_ = content::WeaponSet::Build();
            auto katana = eng::SceneObject::Create("Katana");
            display_ = content::BuildWeaponDisplay(set_, katana->transform());
            auto sword = eng::SceneObject::Create("Kilic");
            rack_ = eng::SceneObject::Create("Raf", sword->transform())->transform();
            content::BuildWeaponRack(set_, rack_, TumSilahlar::Katana);
            msk_ = eng::SceneObject::Create("Kama")->AddComponent<game::MeshKontrol>();
        });
        // Has to follow LoadScene, as display_ and rack_ are filled in by the scene function.
        display_->RafEkle(rack_);
    }
    // tekAtma is static and would otherwise carry over into the next test.
    void TearDown() override { game::Kesilme::tekAtma = false; }

    // activeSelf looks at the weapon's own flag only, so the state of its parents doesn't count.
    static bool Gorunur(eng::Ref<eng::SceneObject> o) {
        return o->activeSelf() && o->GetComponent<eng::MeshOutline>()->enabled();
    }
    // Child 0 is the single-throw effect and child 1 the multi-cut effect.
    static eng::Ref<eng::SceneObject> Efekt(eng::Ref<eng::SceneObject> o, int i) {
        return o->transform()->GetChild(i)->gameObject();
    }
    // Finds the rack's copy by object name; gives an empty ref if no child matches.
    eng::Ref<eng::SceneObject> Raftaki(TumSilahlar w) const {
        for (int i = 0; i < rack_->childCount(); ++i) {
            if (rack_->GetChild(i)->gameObject()->name() == game::SilahAdi(w))
                return rack_->GetChild(i)->gameObject();
        }
        return {};
    }

    eng::HeadlessHost host_;
    content::WeaponSet set_;
    eng::Ref<SilahSistem> display_;
    eng::Ref<eng::Transform> rack_;
    eng::Ref<game::MeshKontrol> msk_;
};

TEST_F(SilahSistemTest, SwitchShowsTheNewWeaponOnEveryRackAndKeepsThePowerUpGlow) {
    auto katana = display_->SilahDondur(TumSilahlar::Katana);
    EXPECT_EQ(display_->seciliSilahObje, katana);
    ASSERT_TRUE(Gorunur(katana));

    game::Kesilme::tekAtma = true;
    msk_->cokluKesim = true;
    display_->SilahDegis(TumSilahlar::Balik);
    auto balik = display_->SilahDondur(TumSilahlar::Balik);
    EXPECT_FALSE(katana->activeSelf());
    EXPECT_FALSE(katana->GetComponent<eng::MeshOutline>()->enabled());
    EXPECT_TRUE(Gorunur(balik));
    // The outline component draws the silhouette of the shown weapon only.
    EXPECT_EQ(balik->GetComponent<eng::MeshRenderer>()->material()->GetFloat("_Outline"), 1.0f);
    EXPECT_EQ(katana->GetComponent<eng::MeshRenderer>()->material()->GetFloat("_Outline"), 0.0f);
    EXPECT_EQ(display_->seciliSilah, TumSilahlar::Balik);
    EXPECT_EQ(display_->seciliSilahObje, balik);
    EXPECT_TRUE(Efekt(balik, 0)->activeSelf()) << "single throw still on";
    EXPECT_TRUE(Efekt(balik, 1)->activeSelf()) << "multi-cut still on";

    EXPECT_TRUE(Gorunur(Raftaki(TumSilahlar::Balik))) << "the hand-held sword follows";
    EXPECT_FALSE(Raftaki(TumSilahlar::Katana)->activeSelf());
    EXPECT_TRUE(Efekt(Raftaki(TumSilahlar::Balik), 0)->activeSelf());
}

TEST_F(SilahSistemTest, SwitchToTheShownWeaponChangesNothing) {
    auto katana = display_->seciliSilahObje;
    // Leaves two marks that would show up a real switch: an effect that is on with no multi-cut
    // set, and the outline off on the shown weapon. Both must survive the call.
    Efekt(katana, 1)->SetActive(true);
    katana->GetComponent<eng::MeshOutline>()->SetEnabled(false);
    display_->SilahDegis(TumSilahlar::Katana);
    EXPECT_TRUE(Efekt(katana, 1)->activeSelf());
    EXPECT_FALSE(katana->GetComponent<eng::MeshOutline>()->enabled());
    EXPECT_FALSE(Efekt(katana, 0)->activeSelf());
}

TEST_F(SilahSistemTest, LookUpTakesTheLastOfANameAndParkingKeepsOnlyTheShownOne) {
    // A second "Golf" goes under silahlar after the first, and the look-up must return this later
    // one.
    auto ikinci = content::BuildWeaponObject(set_, TumSilahlar::Golf, display_->silahlar);
    EXPECT_EQ(display_->SilahDondur(TumSilahlar::Golf), ikinci);

    display_->SilahDegis(TumSilahlar::Golf);
    display_->SilahlariBosalt();
    ASSERT_EQ(display_->silahlar->childCount(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(display_->silahlar->GetChild(i)->gameObject()->name(), "Golf");
    // The extra Golf makes kSilahAdedi + 1 weapons in all; with both Golfs kept, kSilahAdedi - 1
    // are parked.
    EXPECT_EQ(display_->secilmeyenSilahlarParent->childCount(), game::kSilahAdedi - 1);
    EXPECT_FALSE(display_->SilahDondur(TumSilahlar::Katana)) << "parked weapons are not found";
}

}  // namespace
