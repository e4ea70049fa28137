/*
 * Drives the blade's trigger in a full roof scene: when it is armed, what it does to boxes,
 * armour, barrels and body parts, and whether each weapon shown in the hand covers it. Contacts
 * come about in two ways: a box is put in the blade and frames are run, or OnTriggerStay is called
 * directly to test a single contact. Cuts are seen through a static counter, so tests compare it
 * with a value read beforehand. Gravity, time scale and stored settings are also shared between
 * tests and have to be put back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "camera/KameraHareket.hpp"
#include "content/enemy/EnemyPrefab.hpp"
#include "content/meshes/MeshShapes.hpp"
#include "content/scenes/RoofScene.hpp"
#include "content/sword/HandSword.hpp"
#include "content/sword/HandSwordPose.hpp"
#include "content/weapons/WeaponInUse.hpp"
#include "content/weapons/WeaponModels.hpp"
#include "cutting/KesimTrig.hpp"
#include "enemies/VarilBomba.hpp"
#include "enemies/Zirh.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/Engine.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "platform/time/Time.hpp"
#include "slicing/KesmeAlgoritmalari.hpp"
#include "sword/KilicKontrol.hpp"
#include "ui/SilahSistem.hpp"
#include "ui/TumSilahlar.hpp"

namespace {

using eng::Ref;
using eng::SceneObject;
using eng::Vec2;
using eng::Vec3;
using game::KesimTrig;
using game::KesmeAlgoritmalari;
using game::TumSilahlar;

// The roof with its one enemy far behind the camera and the hand-held sword on the camera.
struct BicakSahnesi {
    eng::HeadlessHost host{1.0 / 60.0};
    content::RoofScene s;
    content::HandSword el;

    BicakSahnesi() {
        content::RoofSceneOptions o;
        o.enemyFeet = {Vec3(0.0f, 0.0f, -18.0f)};
        o.wakeDelay = -1.0f;
        host.LoadScene([&] {
            s = content::BuildRoofScene(o);
            el = content::AttachHandSword(s.rig.kamera, s.rig.kameraHareket);
        });
        host.RunFrames(60);  // the sword settles in front of the camera
    }
    // Gravity is global to the physics, and several tests switch it off to keep a box floating in
    // the blade. Restoring it here covers them even when an ASSERT leaves the test early.
    ~BicakSahnesi() { eng::Physics::SetGravity(Vec3(0.0f, -9.81f, 0.0f)); }

    KesimTrig& kt() { return *el.kesimTrig; }
    eng::Transform& Bicak() { return *el.bicak->transform(); }
    // A point on the blade, half-way along it.
    Vec3 BicakOrtasi() { return Bicak().position() + 0.65f * Bicak().forward(); }

    // The finger stays down until Birak is called. One frame runs before returning, so a caller
    // that reads the cut counter after Bas has already let the blade work for a frame.
    void Bas() {
        host.input().PressAt(Vec2(270.0f, 400.0f));
        host.input().NextFrame();
        host.RunFrames(1);
    }
    void Birak() {
        host.input().Release();
        host.input().NextFrame();
        host.RunFrames(1);
    }

    // A floating box tagged as a panel, centred on the blade.
    Ref<SceneObject> Kutu(Vec3 yer) {
        Ref<SceneObject> o = SceneObject::Create("kutu");
        o->SetTag("KesimPaneli");
        o->transform()->SetPosition(yer);
        // One size serves both the collider and the mesh, so the volume that is touched and the
        // volume that is sliced agree: a cube reaching 0.15 to each side of its centre.
        const Vec3 boyut(0.3f);
        o->AddComponent<eng::BoxCollider>()->SetSize(boyut);
        o->AddComponent<eng::MeshFilter>()->SetSharedMesh(content::MeshShapes::Box(boyut));
        o->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(
            std::make_shared<eng::Material>("kutu", eng::Color(0.6f, 0.5f, 0.3f, 1.0f)));
        o->AddComponent<eng::Body>();
        return o;
    }
};

TEST(KesimTrig, ArmedOnlyWhileHeldEnabledAndNotFlying) {
    struct Durum {
        const char* ad;
        bool basili;
        bool yeniMekan;
        bool etkin;
        bool silahli;
    };
    // The first row meets all three conditions, and each later row breaks just one of them, so a
    // failure points at the condition that is ignored.
    const Durum durumlar[] = {
        {"held", true, false, true, true},
        {"not held", false, false, true, false},
        {"camera flying to a new place", true, true, true, false},
        {"disabled", true, false, false, false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        BicakSahnesi b;
        // A new scene for each row, with the flags set before the press, so no armed state is
        // carried over from the row before or from an earlier frame.
        b.s.rig.kameraHareket->yeniMekan = d.yeniMekan;
        b.kt().SetEnabled(d.etkin);
        if (d.basili) b.Bas();
        b.host.RunFrames(2);
        EXPECT_EQ(b.kt().kesilebilir, d.silahli);
    }
}

TEST(KesimTrig, HeldStillInABoxSlicesItThenThePieceNoSoonerThanATenthLater) {
    BicakSahnesi b;
    eng::Physics::SetGravity(Vec3(0.0f));
    // Slow motion must not stretch the spacing: it counts real time.
    eng::Time::SetTimeScale(0.25f);
    // At quarter speed a 1/60 s frame advances game time by only about 0.0042 s. With a step of
    // 0.005 s physics still runs in about five frames of six; a step of 0.02 s would run in about
    // one of five and could hide cuts that come too close together.
    eng::Time::SetFixedDeltaTime(0.005f);
    const Ref<SceneObject> kutu = b.Kutu(b.BicakOrtasi());
    b.Bas();
    const int once = KesmeAlgoritmalari::kesmeIslemiAdedi;
    std::vector<double> anlar;
    int sayac = once;
    for (int kare = 0; kare < 60; ++kare) {
        b.host.RunFrames(1);
        // The counter is polled after each frame, and a change is stamped with real time, the
        // clock in which the spacing is promised.
        if (KesmeAlgoritmalari::kesmeIslemiAdedi != sayac) {
            sayac = KesmeAlgoritmalari::kesmeIslemiAdedi;
            anlar.push_back(eng::Time::realtimeSinceStartup());
        }
    }
    ASSERT_GE(anlar.size(), 2u) << "the box and then its piece";
    for (std::size_t i = 1; i < anlar.size(); ++i) {
        // The small allowance absorbs rounding in the subtraction of two clock readings.
        EXPECT_GE(anlar[i] - anlar[i - 1], 0.1 - 1e-6) << i;
    }
    // Pieces are panels again, light, and go after 5 s.
    int parcalar = 0;
    for (const auto& o : eng::FindObjectsWithTag("KesimPaneli")) {
        // Pieces share the tag with whole boxes, so the "_kesim" in the name is what tells a piece
        // from the box it came from.
        if (o->name().find("_kesim") == std::string::npos) continue;
        ++parcalar;
        ASSERT_TRUE(o->GetComponent<eng::Body>());
        EXPECT_FLOAT_EQ(o->GetComponent<eng::Body>()->mass(), KesimTrig::kKupKutlesi);
    }
    EXPECT_GE(parcalar, 1);
    // Normal speed comes back before the wait, so that the pieces' 5 s can run out within it.
    // These two settings are global and the scene's destructor resets only gravity, so they are
    // put back by hand.
    eng::Time::SetTimeScale(1.0f);
    eng::Time::SetFixedDeltaTime(0.02f);
    // With the finger up no further cut can make new, younger pieces during the wait.
    b.Birak();
    b.host.RunSeconds(5.5);
    EXPECT_FALSE(kutu);
}

TEST(KesimTrig, NothingIsCutWhileTheCameraFliesToANewPlace) {
    BicakSahnesi b;
    // Without this the test could pass for the wrong reason: in half a second a free box falls
    // about 1.2 units (0.5 * 9.81 * 0.25) and leaves the blade uncut.
    eng::Physics::SetGravity(Vec3(0.0f));
    b.s.rig.kameraHareket->yeniMekan = true;
    const Ref<SceneObject> kutu = b.Kutu(b.BicakOrtasi());
    const int once = KesmeAlgoritmalari::kesmeIslemiAdedi;
    b.Bas();
    b.host.RunSeconds(0.5);
    EXPECT_EQ(KesmeAlgoritmalari::kesmeIslemiAdedi, once);
    EXPECT_EQ(kutu->tag(), "KesimPaneli");
}

TEST(KesimTrig, APlaneBesideTheBoxOnlyPushesIt) {
    BicakSahnesi b;
    eng::Physics::SetGravity(Vec3(0.0f));
    b.Bas();
    b.host.RunSeconds(0.2);
    // Beside the blade's plane, inside nothing: the slice misses and the box is pushed only.
    const Ref<SceneObject> kutu = b.Kutu(b.BicakOrtasi() + 0.5f * -b.Bicak().right());
    const Ref<eng::Collider> carpisan = kutu->GetComponent<eng::Collider>();
    // The box's nearest face is about 0.35 from the blade's plane (0.5 less half its width), so
    // the contact is reported by hand. The frames that follow let the push show up as velocity.
    b.kt().OnTriggerStay(carpisan);
    b.host.RunFrames(2);
    EXPECT_EQ(kutu->tag(), "KesimPaneli");
    EXPECT_GT(glm::length(kutu->GetComponent<eng::Body>()->velocity()), 1.0f);
    // The mass given to cut pieces must not appear on a box that was only pushed.
    EXPECT_NE(kutu->GetComponent<eng::Body>()->mass(), KesimTrig::kKupKutlesi);
}

TEST(KesimTrig, ArmouredPartIsShatteredRetaggedAndSeveredInOneStep) {
    BicakSahnesi b;
    b.Bas();
    b.host.RunFrames(2);
    // An enemy placed so that the blade's plane runs through its torso.
    const Ref<SceneObject> dusman =
        eng::Instantiate(content::EnemyPrefab(), Vec3(0.0f), eng::math::Euler(0.0f, 180.0f, 0.0f));
    const Ref<SceneObject> govde = dusman->transform()->GetChild(2)->gameObject();
    // The enemy was created at the origin, so the torso's position there equals its offset from
    // the root, with the half turn included. Subtracting that offset puts the torso itself, not
    // the root, at the middle of the blade.
    dusman->transform()->SetPosition(b.BicakOrtasi() - govde->transform()->position());
    govde->SetTag("Zirh");
    const Ref<SceneObject> tutucu = SceneObject::Create("ZirhTutucu", govde->transform());
    const Ref<SceneObject> zirh = SceneObject::Create("Gogusluk", tutucu->transform());
    zirh->AddComponent<game::Zirh>();

    const int once = KesmeAlgoritmalari::kesmeIslemiAdedi;
    // One call has to do everything: destroy the armour, let the part count as cuttable and sever
    // it. No frame runs afterwards, so the armour is only marked for destruction when it is
    // checked.
    b.kt().OnTriggerStay(govde->GetComponent<eng::Collider>());
    EXPECT_TRUE(zirh->IsMarkedForDestroy());
    EXPECT_EQ(KesmeAlgoritmalari::kesmeIslemiAdedi, once + 1);
    EXPECT_EQ(govde->name(), "KesilmisParca");  // the upper body flies off
}

TEST(KesimTrig, ABarrelInTheBladeExplodesOnlyWhileArmed) {
    BicakSahnesi b;
    const Ref<SceneObject> varil = SceneObject::Create("varil");
    varil->SetTag("Varil");
    // Five units away from the blade's middle, so that the two direct calls below are the contacts
    // under test and not one found by the physics while frames run.
    varil->transform()->SetPosition(b.BicakOrtasi() + Vec3(0.0f, 0.0f, 5.0f));
    const Ref<eng::Collider> kutu = varil->AddComponent<eng::BoxCollider>();
    const Ref<game::VarilBomba> bomba = varil->AddComponent<game::VarilBomba>();
    b.kt().OnTriggerStay(kutu);  // finger up: nothing
    EXPECT_FALSE(bomba->patladi);
    b.Bas();
    b.host.RunFrames(1);
    b.kt().OnTriggerStay(kutu);
    EXPECT_TRUE(bomba->patladi);
    EXPECT_TRUE(varil->IsMarkedForDestroy());
}

TEST(KesimTrig, BodyCutWithoutABladeIsLoggedAndSkipped) {
    BicakSahnesi b;
    // An empty reference stands for a sword that is not there. Kes has to report it and return,
    // without using the reference.
    b.kt().kilicKontrol = {};
    eng::Log::ClearCaptured();
    const Ref<SceneObject> parca = SceneObject::Create("Head");
    b.kt().Kes(parca->transform());
    EXPECT_TRUE(eng::Log::Contains("Kesmedi  +  HATA KAYNAGI BULUNACAK"));
}

// The names of the rack's active weapons.
std::vector<std::string> Gosterilenler(const eng::Transform& raf) {
    std::vector<std::string> adlar;
    for (int i = 0; i < raf.childCount(); ++i) {
        const auto silah = raf.GetChild(i)->gameObject();
        if (silah->activeSelf()) adlar.push_back(silah->name());
    }
    return adlar;
}

TEST(KesimTrig, AWeaponSwitchChangesWhatTheHandHoldsAndTheBladeStillCuts) {
    for (const TumSilahlar silah :
         {TumSilahlar::Naginata, TumSilahlar::Orak, TumSilahlar::Gitar, TumSilahlar::Katana}) {
        SCOPED_TRACE(game::SilahAdi(silah));
        BicakSahnesi b;
        // The switch below goes through the rig's display; only if the hand holds the same one
        // does it reach the hand.
        ASSERT_EQ(b.el.silahSistem, b.s.rig.silahSistem) << "the hand follows the katana's display";
        // Katana last: a switch away and back again.
        if (silah == TumSilahlar::Katana) b.s.rig.silahSistem->SilahDegis(TumSilahlar::Mace);
        b.s.rig.silahSistem->SilahDegis(silah);  // what the shop does on a choice
        EXPECT_EQ(Gosterilenler(*b.el.silahlar), std::vector<std::string>{game::SilahAdi(silah)});
        // The weapon hangs under the blade; the blade is still the marker's parent's first child.
        EXPECT_EQ(b.el.silahlar->parent().get(), &b.Bicak());
        EXPECT_EQ(b.el.kesimYonu->transform()->parent()->GetChild(0).get(), &b.Bicak());

        eng::Physics::SetGravity(Vec3(0.0f));
        const int once = KesmeAlgoritmalari::kesmeIslemiAdedi;
        b.Kutu(b.BicakOrtasi());
        b.Bas();
        b.host.RunSeconds(0.3);
        EXPECT_GT(KesmeAlgoritmalari::kesmeIslemiAdedi, once) << "the box in the blade is cut";
    }
}

TEST(KesimTrig, WithoutAWeaponDisplayTheHandHoldsTheStoredWeapon) {
    // The settings are a single shared store, so it is emptied before the test and again at its
    // end.
    eng::StoredSettings::Instance().DeleteAll();
    eng::HeadlessHost host;
    content::HandSword el;
    host.LoadScene([&] {
        // The choice is stored before the hand is attached, and the hand gets no camera movement
        // to find a display through, so the store is the only source for the weapon.
        content::WeaponInUse::Use(TumSilahlar::Golf);
        const Ref<SceneObject> kamera = SceneObject::Create("Main Camera");
        el = content::AttachHandSword(kamera, {});
    });
    EXPECT_FALSE(el.silahSistem);
    EXPECT_EQ(Gosterilenler(*el.silahlar), std::vector<std::string>{"Golf"});
    EXPECT_EQ(eng::StoredSettings::Instance().GetInt("Katana"), 0) << "never owned, not given";
    eng::StoredSettings::Instance().DeleteAll();
}

// Along the whole trigger, the outline of every weapon's posed model reaches across the
// trigger's line: what the blade cuts is where a weapon is seen (a crescent's or a lamp shade's
// hollow counts as inside it).
TEST(KesimTrig, EveryWeaponInTheHandCoversItsBladeTrigger) {
    using Pose = content::HandSwordPose;
    const Vec3 yari = Pose::kTriggerSize * 0.5f;
    const float bas = Pose::kTriggerCenter.z - yari.z + 0.06f;  // the trigger's own slack
    const float son = Pose::kTriggerCenter.z + yari.z - 0.06f;
    for (int i = 0; i < game::kSilahAdedi; ++i) {
        const auto silah = static_cast<TumSilahlar>(i);
        SCOPED_TRACE(game::SilahAdi(silah));
        const auto model = content::WeaponModels::Mesh(silah);
        // Moves the model's vertices into the pose held in the hand, where they can be compared
        // with the trigger's centre and size.
        const Pose::Placement p = Pose::Of(silah, *model);
        std::vector<Vec3> v;
        for (const Vec3& k : model->vertices())
            v.push_back(p.Apply(k));
        const std::vector<int> t = model->triangles();
        std::vector<float> bos;
        const int adim = 40;
        for (int s = 0; s <= adim; ++s) {
            const float z = bas + (son - bas) * static_cast<float>(s) / adim;
            // The model's cross-section at z: where its triangles cross that plane.
            eng::Vec2 lo(1e9f), hi(-1e9f);
            for (std::size_t k = 0; k + 2 < t.size(); k += 3) {
                for (int e = 0; e < 3; ++e) {
                    const Vec3 a = v[t[k + e]], b = v[t[k + (e + 1) % 3]];
                    // A positive product means both ends lie on the same side. An edge lying in
                    // the plane is skipped as well, since the next line would divide by zero.
                    if ((a.z - z) * (b.z - z) > 0.0f || a.z == b.z) continue;
                    // Interpolates along the edge, then drops z. With a.z = 0, b.z = 2 and z = 0.5
                    // the factor is 0.25, a quarter of the way from a to b.
                    const eng::Vec2 q = eng::Vec2(a + (b - a) * ((z - a.z) / (b.z - a.z)));
                    lo = glm::min(lo, q);
                    hi = glm::max(hi, q);
                }
            }
            // Overlap of two rectangles: the bounds of the weapon's cross-section and the
            // trigger's own, taken as centred on x = 0, y = 0. Using bounds is what makes a hollow
            // count as covered.
            const bool dolu =
                lo.x <= yari.x && hi.x >= -yari.x && lo.y <= yari.y && hi.y >= -yari.y;
            if (!dolu) bos.push_back(z);
        }
        EXPECT_TRUE(bos.empty()) << "nothing of the weapon at " << ::testing::PrintToString(bos);
    }
}

}  // namespace
