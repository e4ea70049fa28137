/*
 * Checks the small sword components one at a time: the wedge drawing, the turning and pointing
 * scripts, the camera-facing zone and the wall-hit input. A scene holds little more than a camera,
 * and each test adds the component under test by hand, plays input one frame at a time and reads
 * the result from a mesh, a transform, a field or the captured log. Components have to exist
 * before the frame whose input they should see, and one test relies on breaking that order.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/app/HeadlessHost.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/MeshCollider.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/LineRenderer.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"
#include "support/VectorExpect.hpp"
#include "sword/KesimBolgesi.hpp"
#include "sword/KesimCizim.hpp"
#include "sword/KilicBaba.hpp"
#include "sword/KilicBakmaKodu.hpp"
#include "sword/KilicHareket.hpp"
#include "sword/VectorInput.hpp"

namespace {

using eng::Ref;
using eng::SceneObject;
using eng::Vec2;
using eng::Vec3;

// A camera a little above and behind the origin, looking along +z.
struct KameraSahnesi {
    // A constant, so the tests can work out expected rays and directions from it without asking
    // the scene.
    static constexpr Vec3 kKamera{0.0f, 1.0f, -5.0f};
    eng::HeadlessHost host{1.0 / 60.0};
    Ref<SceneObject> kamera;

    KameraSahnesi() {
        host.LoadScene([&] {
            kamera = SceneObject::Create("Main Camera");
            kamera->SetTag(eng::Camera::kMainCameraTag);
            kamera->transform()->SetPosition(kKamera);
            kamera->AddComponent<eng::Camera>();
        });
    }
    // Plays one frame: girdi changes the scripted pointer, NextFrame closes that input frame, and
    // the host then runs it. With an empty girdi no new input is scripted.
    void Kare(const std::function<void(eng::ScriptedInput&)>& girdi = {}) {
        if (girdi) girdi(host.input());
        host.input().NextFrame();
        host.RunFrames(1);
    }
};

// The line, filter and collider are added before KesimCizim, so they are already on the object
// when it arrives. The collider is a trigger.
Ref<game::KesimCizim> CizimKur(Ref<SceneObject> obje) {
    obje->AddComponent<eng::LineRenderer>();
    obje->AddComponent<eng::MeshFilter>();
    obje->AddComponent<eng::MeshCollider>()->SetTrigger(true);
    return obje->AddComponent<game::KesimCizim>();
}

// With no press seen, neither end of the stroke is projected and both keep the origin as their
// value. The release still builds a wedge, with its stroke edge shrunk to a point.
TEST(KesimCizim, ReleaseWithoutAPressBuildsTheWedgeFromTheOrigin) {
    KameraSahnesi s;
    s.Kare([](eng::ScriptedInput& in) { in.PressAt(Vec2(100.0f, 200.0f)); });
    // Enabled while the finger is already down: it never sees the press.
    Ref<SceneObject> obje = SceneObject::Create("Cizim");
    Ref<game::KesimCizim> kc = CizimKur(obje);
    s.Kare([](eng::ScriptedInput& in) { in.MoveTo(Vec2(300.0f, 600.0f)); });
    s.Kare([](eng::ScriptedInput& in) { in.ReleaseAt(Vec2(300.0f, 600.0f)); });

    const auto& mesh = obje->GetComponent<eng::MeshFilter>()->sharedMesh();
    ASSERT_TRUE(mesh);
    ASSERT_EQ(mesh->vertexCount(), 6);
    EXPECT_EQ(mesh->GetTriangles(0), (std::vector<int>{0, 1, 2, 3, 5, 4}));
    // These four vertices belong to the two stroke ends and may leave the origin only by the 0.01
    // half thickness, plus rounding. Vertices 2 and 5 are the camera corner and are left out.
    for (const int i : {0, 1, 3, 4}) {
        EXPECT_LE(glm::length(mesh->vertices()[static_cast<std::size_t>(i)]), 0.0101f) << i;
    }
    EXPECT_EQ(obje->GetComponent<eng::MeshCollider>()->sharedMesh(), mesh);
    EXPECT_TRUE(kc->basiliDegil());
}

// The ends are projected 100 units out from the camera during the hold, and the release turns the
// last pair into the mesh. The test works back from the vertices to the triangle they were built
// from.
TEST(KesimCizim, WedgeRunsThroughTheCameraAndTheLastProjectedEnds) {
    KameraSahnesi s;
    Ref<SceneObject> obje = SceneObject::Create("Cizim");
    Ref<game::KesimCizim> kc = CizimKur(obje);
    // Lets the component run a frame before the press, so that it sees the press.
    s.host.RunFrames(1);
    s.Kare([](eng::ScriptedInput& in) { in.PressAt(Vec2(100.0f, 500.0f)); });
    s.Kare([](eng::ScriptedInput& in) { in.MoveTo(Vec2(400.0f, 700.0f)); });
    const Vec3 ilk = kc->ilkHesap();
    const Vec3 ikinci = kc->ikinciHesap();
    const Ref<eng::Camera> kam = s.kamera->GetComponent<eng::Camera>();
    testsupport::ExpectNear(
        KameraSahnesi::kKamera + 100.0f * kam->ScreenPointToRay(Vec2(400.0f, 700.0f)).direction,
        ikinci, 1e-3f);
    s.Kare([](eng::ScriptedInput& in) { in.ReleaseAt(Vec2(400.0f, 700.0f)); });

    const auto& v = obje->GetComponent<eng::MeshFilter>()->sharedMesh()->vertices();
    ASSERT_EQ(v.size(), 6u);
    // Vertices 0 and 3 are the same corner pushed 0.01 either way along the normal, so their
    // difference is 0.02 times the normal.
    const Vec3 n = (v[3] - v[0]) / 0.02f;
    EXPECT_NEAR(glm::length(n), 1.0f, 1e-3f);
    // Averaging the two copies of a corner cancels the offset and gives the corner itself.
    testsupport::ExpectNear(ilk, (v[0] + v[3]) * 0.5f, 1e-3f);
    testsupport::ExpectNear(ikinci, (v[1] + v[4]) * 0.5f, 1e-3f);
    testsupport::ExpectNear(KameraSahnesi::kKamera, (v[2] + v[5]) * 0.5f, 1e-4f);
    EXPECT_NEAR(glm::dot(n, ikinci - ilk), 0.0f, 1e-2f);
}

// One component serves all rows, and its trigger callback is called directly, so no physics
// contact is needed. Zemin is skipped while Zemin2 is logged, which shows that the whole name is
// compared and not its beginning.
TEST(KesimCizim, LogsWhatTheWedgeTouchesOnlyAfterReleaseAndNotTheFloor) {
    KameraSahnesi s;
    Ref<game::KesimCizim> kc = CizimKur(SceneObject::Create("Cizim"));
    struct Durum {
        const char* ad;
        bool basili;
        bool yazar;
    };
    const Durum durumlar[] = {
        {"Kutu", true, false},   {"Kutu", false, true},   {"Capsule", false, false},
        {"Zemin", false, false}, {"Zemin2", false, true},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.ad) + (d.basili ? " held" : " released"));
        s.Kare([&](eng::ScriptedInput& in) {
            if (d.basili) {
                in.PressAt(Vec2(10.0f, 10.0f));
            } else {
                in.Release();
            }
        });
        Ref<SceneObject> diger = SceneObject::Create(d.ad);
        diger->SetTag("KesimPaneli");
        Ref<eng::BoxCollider> kutu = diger->AddComponent<eng::BoxCollider>();
        // Cleared after the other object is set up, so the emptiness check below covers only what
        // the callback writes.
        eng::Log::ClearCaptured();
        kc->OnTriggerStay(Ref<eng::Collider>(kutu));
        EXPECT_EQ(eng::Log::Contains(std::string("KesimPaneli :  ") + d.ad), d.yazar);
        EXPECT_EQ(eng::Log::Captured().empty(), !d.yazar);
        s.Kare([&](eng::ScriptedInput& in) {
            // A held row lets go in a frame of its own, so the next row starts with the finger up.
            if (d.basili) in.Release();
        });
    }
}

// The target is given in the parent's space and the result is compared as a local rotation.
// KilicBaba divides the target's x and y by four and keeps z, so (4, 2, 4) becomes the direction
// (1, 0.5, 4); KilicHareket looks straight at it, so (4, 0, 4) gives (1, 0, 1).
TEST(KilicDonusu, TurnsTowardsTheTargetInRealTime) {
    struct Durum {
        const char* ad;
        bool baba;
        Vec3 hedef;
        Vec3 bakis;
    };
    const Durum durumlar[] = {
        {"lean cut to a quarter, straight ahead", true, Vec3(0.0f, 0.0f, 5.0f), eng::kForward},
        {"lean cut to a quarter", true, Vec3(4.0f, 2.0f, 4.0f), Vec3(1.0f, 0.5f, 4.0f)},
        {"plain turn", false, Vec3(4.0f, 0.0f, 4.0f), Vec3(1.0f, 0.0f, 1.0f)},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        KameraSahnesi s;
        Ref<SceneObject> ust = SceneObject::Create("ust");
        // The parent is moved and turned by 90 degrees, so a mix-up of world and local space would
        // give a visibly different direction.
        ust->transform()->SetPosition(Vec3(3.0f, 0.0f, 0.0f));
        ust->transform()->SetRotation(eng::math::Euler(0.0f, 90.0f, 0.0f));
        Ref<SceneObject> kilic = SceneObject::Create("kilic", ust->transform());
        // The sword starts rolled by 40 degrees, and the turn has to remove that roll as well.
        kilic->transform()->SetLocalRotation(eng::math::Euler(0.0f, 0.0f, 40.0f));
        Ref<SceneObject> hedef = SceneObject::Create("hedef", ust->transform());
        hedef->transform()->SetLocalPosition(d.hedef);
        if (d.baba) {
            Ref<game::KilicBaba> b = kilic->AddComponent<game::KilicBaba>();
            b->bakmaHedef = hedef;
            b->hiz = 5.0f;
        } else {
            Ref<game::KilicHareket> h = kilic->AddComponent<game::KilicHareket>();
            h->bakmaHedef = hedef;
            h->hiz = 5.0f;
        }
        // Slow motion does not slow the turn.
        eng::Time::SetTimeScale(0.2f);
        // Scaled together with the clock: 0.02 * 0.2 = 0.004.
        eng::Time::SetFixedDeltaTime(0.004f);
        s.host.RunSeconds(1.5);
        // The clock is global, so it goes back to normal before the next row.
        eng::Time::SetTimeScale(1.0f);
        eng::Time::SetFixedDeltaTime(0.02f);
        const eng::Quat beklenen = eng::math::LookRotation(d.bakis);
        EXPECT_LT(eng::math::Angle(kilic->transform()->localRotation(), beklenen), 0.5f);
    }
}

// Without a target the rotation is left alone. Once Bakyeri is set, a single frame covers the
// whole 90 degrees, with no gradual turn.
TEST(KilicDonusu, PointerPointsAtOnceAndStaysWithoutATarget) {
    KameraSahnesi s;
    Ref<SceneObject> kilic = SceneObject::Create("kilic");
    Ref<SceneObject> hedef = SceneObject::Create("hedef");
    hedef->transform()->SetPosition(Vec3(3.0f, 0.0f, 0.0f));
    Ref<game::KilicBakmaKodu> b = kilic->AddComponent<game::KilicBakmaKodu>();
    s.host.RunFrames(1);
    testsupport::ExpectNear(eng::kForward, kilic->transform()->forward(), 1e-6f);
    b->Bakyeri = hedef;
    s.host.RunFrames(1);
    testsupport::ExpectNear(eng::kRight, kilic->transform()->forward(), 1e-5f);
}

TEST(KesimBolgesi, FacesTheMainCamera) {
    KameraSahnesi s;
    Ref<SceneObject> bolge = SceneObject::Create("bolge");
    bolge->transform()->SetPosition(Vec3(2.0f, 1.0f, 3.0f));
    bolge->AddComponent<game::KesimBolgesi>();
    s.host.RunFrames(2);
    // From (2, 1, 3) to the camera is (-2, 0, -8), about (-0.243, 0, -0.970) as a unit vector: the
    // zone's forward axis points at the camera, not away from it.
    testsupport::ExpectNear(glm::normalize(KameraSahnesi::kKamera - Vec3(2.0f, 1.0f, 3.0f)),
                            bolge->transform()->forward(), 1e-5f);
}

// Press and release points are found where the pointer's ray meets a collider. The wall is centred
// at z = 10 and 1 thick, so its near face, and both hits, lie at z = 9.5.
TEST(VectorInput, KatanaShowsATenthOfTheWayToThePressPoint) {
    KameraSahnesi s;
    Ref<SceneObject> duvar = SceneObject::Create("duvar");
    duvar->transform()->SetPosition(Vec3(0.0f, 1.0f, 10.0f));
    duvar->AddComponent<eng::BoxCollider>()->SetSize(Vec3(40.0f, 40.0f, 1.0f));
    Ref<SceneObject> katana = SceneObject::Create("katana");
    Ref<SceneObject> yer = SceneObject::Create("katanaYeri");
    yer->transform()->SetPosition(Vec3(1.0f, 0.0f, 0.0f));
    Ref<game::VectorInput> vi = SceneObject::Create("girdi")->AddComponent<game::VectorInput>();
    vi->katana = katana;
    vi->katanaStandartPos = yer;
    s.host.RunFrames(2);

    // Several strokes: one nudge runs, and the katana shows a tenth of the way each frame.
    for (int i = 0; i < 3; ++i) {
        s.Kare([](eng::ScriptedInput& in) { in.PressAt(Vec2(270.0f, 585.0f)); });
        s.Kare([](eng::ScriptedInput& in) { in.MoveTo(Vec2(400.0f, 700.0f)); });
        s.Kare([](eng::ScriptedInput& in) { in.ReleaseAt(Vec2(400.0f, 700.0f)); });
    }
    EXPECT_NEAR(vi->baslangicPos.z, 9.5f, 1e-3f);
    EXPECT_NEAR(vi->bitisPos.z, 9.5f, 1e-3f);
    EXPECT_GT(vi->bitisPos.x, vi->baslangicPos.x);
    // The stroke direction is the plain x and y difference of the two hit points, not normalised.
    EXPECT_EQ(vi->hareketDogrultu,
              Vec2(vi->bitisPos.x - vi->baslangicPos.x, vi->bitisPos.y - vi->baslangicPos.y));
    s.host.RunFrames(5);
    // The tenth is measured from the rest place and not from the katana's current position, so it
    // does not add up over frames: z stays at 0.1 * 9.5 = 0.95 however many frames run.
    testsupport::ExpectNear(eng::math::Lerp(Vec3(1.0f, 0.0f, 0.0f), vi->baslangicPos, 0.1f),
                            katana->transform()->position(), 1e-4f);
}

}  // namespace
