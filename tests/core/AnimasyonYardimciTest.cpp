/*
 * Runs the UzantiMetotlar animation helpers on real Animation components in a headless scene and
 * reads the resulting transforms after simulated time. A test makes an object with a placeholder
 * clip, calls a helper that rewrites or starts a clip, then steps the host and compares position,
 * scale or play time. Expected values are taken midway and after the end of the clip, so the
 * length passed to the helper and the seconds run here belong together.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/UzantiMetotlar.hpp"
#include "platform/anim/Animation.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/ui/RectTransform.hpp"

namespace {

using eng::Vec3;
using game::UzantiMetotlar;

// Loads an empty scene before a test, so objects can be created in the test body and are stepped
// by the host afterwards.
class AnimasyonYardimciTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.LoadScene([] {});
    }

    // An animated object with an authored (placeholder) clip of the given name.
    eng::Ref<eng::Animation> Animasyonlu(eng::Ref<eng::SceneObject> obje, const char* klipAdi) {
        // The placeholder turns z from 0 to 90 degrees over 3 seconds. That is one binding, on a
        // property the position and scale helpers do not use, so a leftover curve would show up as
        // rotation.
        auto anim = obje->AddComponent<eng::Animation>();
        auto klip = eng::AnimationClip::Create(klipAdi);
        klip->SetCurve("", "localEulerAngles.z", eng::AnimationCurve::Linear(0, 0, 3, 90));
        anim->AddClip(klip);
        return anim;
    }

    // Steps of 0.02 s: half a second is 25 frames, so mid-clip checks need a tolerance of about a
    // frame's movement.
    eng::HeadlessHost host{1.0 / 50.0};
};

TEST_F(AnimasyonYardimciTest, DegiskenAnimasyonMovesTheLocalPositionAndReplacesItsCurves) {
    auto obje = eng::SceneObject::Create("kart");
    auto anim = Animasyonlu(obje, "Hareket");
    UzantiMetotlar::DegiskenAnimasyon(anim, "Hareket", 1.0f, Vec3(0, 0, 0), Vec3(2, 4, -6));
    // Three bindings, one per position axis; a fourth would mean that the placeholder's z rotation
    // had survived.
    EXPECT_EQ(anim->GetClip("Hareket")->bindings().size(), 3u);
    EXPECT_TRUE(anim->clip() == anim->GetClip("Hareket"));
    host.RunSeconds(0.5);
    // Halfway through the one-second clip, the way from (0, 0, 0) to (2, 4, -6) stands at (1, 2,
    // -3).
    const Vec3 orta = obje->transform()->localPosition();
    EXPECT_NEAR(orta.x, 1.0f, 0.05f);
    EXPECT_NEAR(orta.y, 2.0f, 0.1f);
    EXPECT_NEAR(orta.z, -3.0f, 0.15f);
    EXPECT_NEAR(obje->transform()->localEulerAngles().z, 0.0f, 1e-3f) << "old curves are gone";
    // 1.1 s in all, just past the end, so the object has to stay on the final key.
    host.RunSeconds(0.6);
    EXPECT_LT(glm::length(obje->transform()->localPosition() - Vec3(2, 4, -6)), 1e-4f);

    // Equal ends hold the object still for the whole clip.
    UzantiMetotlar::DegiskenAnimasyon(anim, "Hareket", 1.0f, Vec3(5, 5, 5), Vec3(5, 5, 5));
    EXPECT_EQ(anim->GetClip("Hareket")->bindings().size(), 3u);
    for (int i = 0; i < 5; ++i) {
        // Sampled five times through the clip, because a curve could overshoot between two equal
        // ends and still finish in the right place.
        host.RunSeconds(0.2);
        EXPECT_LT(glm::length(obje->transform()->localPosition() - Vec3(5, 5, 5)), 1e-5f);
    }
}

TEST_F(AnimasyonYardimciTest, BarLoadAnimGrowsTheWidthFromWhereItStands) {
    auto bar = eng::RectTransform::Create("BarItemFill");
    bar->SetLocalScale(Vec3(0.3f, 0.7f, 1.0f));
    auto anim = Animasyonlu(bar->gameObject(), "BarItemFill");

    // The last argument is growth, not a target: 0.3 + 0.5 ends at 0.8 and passes 0.55 halfway.
    // The height of 0.7 must survive.
    UzantiMetotlar::BarLoadAnim(anim, "BarItemFill", 1.0f, 0.5f);
    host.RunSeconds(0.5);
    EXPECT_NEAR(bar->localScale().x, 0.55f, 0.02f);
    host.RunSeconds(0.6);
    EXPECT_NEAR(bar->localScale().x, 0.8f, 1e-4f);
    EXPECT_NEAR(bar->localScale().y, 0.7f, 1e-6f);

    // Zero growth still plays the clip, but the width has to stay at the 0.8 reached above.
    UzantiMetotlar::BarLoadAnim(anim, "BarItemFill", 1.0f, 0.0f);
    EXPECT_TRUE(anim->IsPlaying());
    for (int i = 0; i < 4; ++i) {
        host.RunSeconds(0.2);
        EXPECT_NEAR(bar->localScale().x, 0.8f, 1e-5f);
    }
}

TEST_F(AnimasyonYardimciTest, AnimasyonuKesinBaslatRestartsTheSameClip) {
    auto obje = eng::SceneObject::Create("yazi");
    auto anim = Animasyonlu(obje, "Zonkla");
    anim->Play("Zonkla");
    host.RunSeconds(1.0);
    // Makes sure the clip is well under way, since a time near zero would otherwise prove no
    // restart.
    ASSERT_GT(anim->time(), 0.9f);
    UzantiMetotlar::AnimasyonuKesinBaslat(anim, "Zonkla");
    EXPECT_TRUE(anim->IsPlaying("Zonkla"));
    EXPECT_LT(anim->time(), 1e-4f);
}

TEST_F(AnimasyonYardimciTest, AnimasyonEkleveBaslatPlaysTheClipByItsName) {
    auto parca = eng::SceneObject::Create("parca");
    auto klip = eng::AnimationClip::Create("jelly");
    klip->SetCurve("", "localScale.y", eng::AnimationCurve::EaseInOut(0, 1, 0.4f, 1.3f));
    UzantiMetotlar::AnimasyonEkleveBaslat(parca, klip);
    auto anim = parca->GetComponent<eng::Animation>();
    ASSERT_TRUE(anim);
    EXPECT_TRUE(anim->IsPlaying("jelly"));
    // Past the clip's last key at 0.4 s, so the scale rests at 1.3.
    host.RunSeconds(0.5);
    EXPECT_NEAR(parca->transform()->localScale().y, 1.3f, 1e-4f);
}

TEST_F(AnimasyonYardimciTest, AMissingClipIsLoggedAndChangesNothing) {
    // Captured log lines outlive a test, so older ones are dropped before looking for the missing
    // name.
    eng::Log::ClearCaptured();
    auto obje = eng::SceneObject::Create("kart");
    auto anim = Animasyonlu(obje, "Var");
    UzantiMetotlar::DegiskenAnimasyon(anim, "Yok", 1.0f, Vec3(0), Vec3(1));
    UzantiMetotlar::BarLoadAnim(anim, "Yok", 1.0f, 1.0f);
    UzantiMetotlar::AnimasyonEkleveBaslat(obje, nullptr);
    EXPECT_TRUE(eng::Log::Contains("Yok"));
    EXPECT_FALSE(anim->IsPlaying());
    // The one binding is the placeholder's rotation curve: failed calls must not touch other clips
    // on the object.
    EXPECT_EQ(anim->GetClip("Var")->bindings().size(), 1u);
}

}  // namespace
