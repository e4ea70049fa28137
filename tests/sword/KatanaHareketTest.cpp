/*
 * Drives the katana's stroke handling and flight in a headless roof scene, with touches scripted
 * frame by frame. A finished stroke passes from screen points to two world target points, then to
 * a thin wedge mesh, and a throw sends the katana through its phases back to the rest position.
 * The stroke ends and target points are static members of KatanaHareket and the clock settings are
 * global, so both outlive a single scene; the tests compare with earlier values or set them before
 * building the scene. Input is queued first and consumed only when the host runs frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "camera/KameraTakip.hpp"
#include "content/scenes/RoofScene.hpp"
#include "cutting/MeshKontrol.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/physics/MeshCollider.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/LineRenderer.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"
#include "sword/KatanaHareket.hpp"

namespace {

using eng::Vec2;
using eng::Vec3;
using game::KatanaHareket;

// The roof with its one enemy far behind the camera: every stroke hits nothing, so these
// tests see the stroke handling and the flight on their own.
struct BosCati {
    eng::HeadlessHost host{1.0 / 60.0};
    content::RoofScene s;

    BosCati() {
        content::RoofSceneOptions o;
        o.enemyFeet = {Vec3(0.0f, 0.0f, -18.0f)};
        o.wakeDelay = -1.0f;
        host.LoadScene([&] { s = content::BuildRoofScene(o); });
        host.RunFrames(30);  // the camera settles on its stop
    }
    KatanaHareket& kt() { return *s.rig.katanaHareket; }
    Vec3 Kamera() const { return s.rig.kamera->transform()->position(); }
    // Asks the live camera on each call, so an expected point matches only while the camera stands
    // where it stood when the stroke was projected. That is why the constructor lets it settle
    // first.
    Vec3 Yon(Vec3 ekran) const { return s.rig.camera->ScreenPointToRay(ekran).direction; }

    // Press at a, one held frame at b, release.
    void Kaydir(Vec2 a, Vec2 b) {
        // NextFrame puts press, hold and release into three separate frames, which the three
        // frames run at the end then play. Without the split, a press and release in one frame
        // would leave the stroke open.
        host.input().PressAt(a);
        host.input().NextFrame();
        host.input().MoveTo(b);
        host.input().NextFrame();
        host.input().ReleaseAt(b);
        host.RunFrames(3);
    }
};

// Each row draws a level stroke of a given length in a new scene and checks the length the
// controller makes of it. The limit of 50 is strict: 50 is dropped, while 50.5 passes and grows to
// 50.5 + 2 * 50 = 150.5. Multi-cut triples 120 to 360.
TEST(KatanaCizgi, StrokeLengthDecidesTheEnds) {
    // uzunluk is the drawn length in pixels, coklu the multi-cut switch, and atis says whether a
    // throw is expected. yeniUzunluk is the length after the adjustment and is not read when atis
    // is false.
    struct Durum {
        const char* ad;
        float uzunluk;
        bool coklu;
        bool atis;
        float yeniUzunluk;
    };
    const Durum durumlar[] = {
        {"exactly 50 throws nothing", 50.0f, false, false, 0.0f},
        {"50.5 gains 50 at each end", 50.5f, false, true, 150.5f},
        {"100 gains 50 at each end", 100.0f, false, true, 200.0f},
        {"120 stays as drawn", 120.0f, false, true, 120.0f},
        {"120 in multi-cut becomes 360", 120.0f, true, true, 360.0f},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        BosCati c;
        c.s.rig.meshKontrol->cokluKesim = d.coklu;
        // The static target keeps whatever the previous row left in it, so a dropped stroke is
        // recognised by an unchanged value and not by a zero.
        const Vec3 eskiHedef = KatanaHareket::KatanaHedefKonum;
        const Vec2 merkez(270.0f, 700.0f);
        const Vec2 yon(1.0f, 0.0f);  // level, so the lengths are exact
        // Both ends lie at equal distance from merkez, for example x = 220 and 320 for a length of
        // 100. Lengthening gives 170 and 370, so the midpoint check below fails if only one end is
        // moved.
        const Vec2 a = merkez - yon * (d.uzunluk * 0.5f);
        const Vec2 b = merkez + yon * (d.uzunluk * 0.5f);
        c.host.input().PressAt(a);
        c.host.input().NextFrame();
        c.host.input().MoveTo(b);
        c.host.input().NextFrame();
        c.host.input().ReleaseAt(b);
        c.host.RunFrames(3);

        EXPECT_FALSE(c.kt().cizgiAcik());
        EXPECT_EQ(c.s.rig.kama->activeSelf(), d.atis);
        if (!d.atis) {
            EXPECT_EQ(KatanaHareket::KatanaHedefKonum, eskiHedef);
            continue;
        }
        const Vec3 ilk = KatanaHareket::ilkKonum;
        const Vec3 ikinci = KatanaHareket::ikinciKonum;
        EXPECT_NEAR(glm::length(ilk - ikinci), d.yeniUzunluk, 1e-3f);
        EXPECT_NEAR(glm::length((ilk + ikinci) * 0.5f - Vec3(merkez, 0.0f)), 0.0f, 1e-3f);
        // Length and midpoint stay the same if the two ends are swapped; only the sign of this dot
        // product shows it.
        EXPECT_GT(glm::dot(Vec2(ilk) - Vec2(ikinci), a - b), 0.0f);  // same direction

        // Both points lie on the rays of the (moved) stroke ends, 100 + 0.25 units out.
        const Vec3 kam = c.Kamera();
        EXPECT_NEAR(glm::length(KatanaHareket::KatanaHedefKonum - (kam + 100.25f * c.Yon(ilk))),
                    0.0f, 1e-2f);
        EXPECT_NEAR(glm::length(KatanaHareket::KatanaHedefKonum2 - (kam + 100.25f * c.Yon(ikinci))),
                    0.0f, 1e-2f);

        // The wedge goes off 0.1 s later; nothing was hit, so the katana stays at rest.
        c.host.RunSeconds(0.15);
        EXPECT_FALSE(c.s.rig.kama->activeSelf());
        EXPECT_FALSE(c.kt().hareket);
    }
}

// The wedge is two copies of one triangle, pushed 0.01 to either side along its normal, which
// makes it 0.02 thick. The vertices are world coordinates, so the object must stay at the origin
// with scale 1 or the cut would shift away from the stroke.
TEST(KatanaCizgi, WedgeIsTheTriangleCameraFirstSecondPoint) {
    BosCati c;
    c.Kaydir(Vec2(150.0f, 600.0f), Vec2(390.0f, 650.0f));
    // Checked straight after the stroke, because the wedge is switched off again 0.1 s after the
    // release.
    ASSERT_TRUE(c.s.rig.kama->activeSelf());
    const eng::Transform& t = *c.s.rig.kama->transform();
    EXPECT_EQ(t.position(), Vec3(0.0f));
    EXPECT_EQ(t.localScale(), Vec3(1.0f));

    const auto& mesh = c.s.rig.kama->GetComponent<eng::MeshFilter>()->sharedMesh();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh, c.s.rig.kama->GetComponent<eng::MeshCollider>()->sharedMesh());
    const Vec3 a = KatanaHareket::KatanaHedefKonum;
    const Vec3 b = KatanaHareket::KatanaHedefKonum2;
    const Vec3 kam = c.Kamera();
    // The order of the cross product fixes which copy comes first: vertices 0 to 2 lie on the
    // negative side of n, 3 to 5 on the positive side.
    const Vec3 n = glm::normalize(glm::cross(b - a, kam - a));
    const std::vector<Vec3> beklenen = {a - 0.01f * n, b - 0.01f * n, kam - 0.01f * n,
                                        a + 0.01f * n, b + 0.01f * n, kam + 0.01f * n};
    ASSERT_EQ(mesh->vertices().size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(glm::length(mesh->vertices()[i] - beklenen[i]), 0.0f, 1e-3f) << i;
    }
    // The second triangle runs 3, 5, 4 and not 3, 4, 5, so its winding is reversed and the two
    // faces look in opposite directions.
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2, 3, 5, 4}));
}

// While the finger is held, the line's two points are the camera position plus one unit of ray
// direction, whereas ilkKonum and ikinciKonum stay in screen pixels with z = 0. The frame that
// sees the release also hides the line.
TEST(KatanaCizgi, LineFollowsTheFingerOneUnitInFront) {
    BosCati c;
    eng::Ref<eng::LineRenderer> lr = c.kt().GetComponent<eng::LineRenderer>();
    c.host.input().PressAt(Vec2(100.0f, 500.0f));
    c.host.input().NextFrame();
    c.host.input().MoveTo(Vec2(300.0f, 560.0f));
    c.host.RunFrames(2);
    EXPECT_TRUE(c.kt().cizgiAcik());
    EXPECT_TRUE(lr->enabled());
    const Vec3 kam = c.Kamera();
    EXPECT_NEAR(glm::length(lr->GetPosition(0) - (kam + c.Yon(Vec3(100.0f, 500.0f, 0.0f)))), 0.0f,
                1e-3f);
    EXPECT_NEAR(glm::length(lr->GetPosition(1) - (kam + c.Yon(Vec3(300.0f, 560.0f, 0.0f)))), 0.0f,
                1e-3f);
    EXPECT_EQ(KatanaHareket::ikinciKonum, Vec3(300.0f, 560.0f, 0.0f));
    c.host.input().ReleaseAt(Vec2(300.0f, 560.0f));
    c.host.RunFrames(1);
    EXPECT_FALSE(lr->enabled());
}

// The release goes unused when it falls in the same frame as the press, so the stroke counts as
// open although the finger is up.
TEST(KatanaCizgi, PressAndReleaseInOneFrameLeaveTheStrokeOpen) {
    BosCati c;
    c.host.input().PressAt(Vec2(100.0f, 500.0f));
    c.host.input().ReleaseAt(Vec2(100.0f, 500.0f));
    c.host.RunFrames(2);
    EXPECT_TRUE(c.kt().cizgiAcik());
    // The next press does not restart it: the old start point stays.
    c.host.input().PressAt(Vec2(400.0f, 300.0f));
    c.host.RunFrames(1);
    EXPECT_EQ(KatanaHareket::ilkKonum, Vec3(100.0f, 500.0f, 0.0f));
}

TEST(KatanaCizgi, ReleaseWhileTheGateIsClosedIsIgnored) {
    BosCati c;
    c.Kaydir(Vec2(150.0f, 600.0f), Vec2(390.0f, 620.0f));  // a miss: sets the target points
    // Longer than the wedge's 0.1 s, so the first stroke's wedge is off and the later check that
    // no wedge is active speaks for the ignored release alone.
    c.host.RunSeconds(0.2);
    c.host.input().PressAt(Vec2(100.0f, 500.0f));
    c.host.input().NextFrame();
    c.host.input().MoveTo(Vec2(300.0f, 520.0f));
    c.host.RunFrames(2);
    ASSERT_TRUE(c.kt().cizgiAcik());

    // A throw is under way (as the target selection gives it): the gate closes.
    const Vec3 hedef = c.Kamera() + Vec3(0.0f, 0.0f, 8.0f);
    c.kt().KilicinHareketineBasla(hedef, false, 5.0f);
    c.host.input().ReleaseAt(Vec2(300.0f, 520.0f));
    c.host.RunFrames(1);
    EXPECT_TRUE(c.kt().cizgiAcik());
    EXPECT_FALSE(c.s.rig.kama->activeSelf());

    // Once the katana has crossed to the second point the gate opens; the finger is up, so the
    // stroke stays open until the next release.
    ASSERT_TRUE(c.host.RunUntil([&] { return c.kt().yeniHareketIzin; }, 2000));
    EXPECT_TRUE(c.kt().cizgiAcik());
    // This press leaves the open stroke as it is; the release one frame later, with the gate open,
    // is what closes it.
    c.host.input().PressAt(Vec2(200.0f, 400.0f));
    c.host.input().NextFrame();
    c.host.input().ReleaseAt(Vec2(200.0f, 400.0f));
    c.host.RunFrames(2);
    EXPECT_FALSE(c.kt().cizgiAcik());
}

// A throw without a dash flies with x and y of the rates at a quarter and z unchanged, and puts
// the set-up rates back when the last phase begins. The second pass would expose a missing
// restore, since the factor would then be 0.25 * 0.25 = 0.0625.
TEST(KatanaUcus, QuarterSpeedThrowWithoutDashRestoresTheRates) {
    BosCati c;
    // The stroke supplies the two directions from the camera; the throw only changes how far out
    // along them the points lie.
    c.Kaydir(Vec2(150.0f, 600.0f), Vec2(390.0f, 620.0f));
    const Vec3 kurulum = c.kt().kurulumHizlari();
    ASSERT_EQ(c.kt().hizlar(), kurulum);

    for (int atis = 0; atis < 2; ++atis) {
        SCOPED_TRACE(atis);
        const Vec3 hedef = c.Kamera() + Vec3(0.5f, -1.0f, 6.0f);
        c.kt().KilicinHareketineBasla(hedef, false, 5.0f);
        EXPECT_EQ(c.kt().hizlar(), Vec3(kurulum.x * 0.25f, kurulum.y * 0.25f, kurulum.z));
        EXPECT_FALSE(c.kt().yeniHareketIzin);
        // Both points slid to the target's depth.
        const float m = glm::length(hedef - c.Kamera());
        EXPECT_NEAR(glm::length(KatanaHareket::KatanaHedefKonum - c.Kamera()), m, 1e-3f);
        EXPECT_NEAR(glm::length(KatanaHareket::KatanaHedefKonum2 - c.Kamera()), m, 1e-3f);

        // The middle phase is over by the time the wait ends, so it has to be noted while the
        // frames run.
        bool ortaGoruldu = false;
        ASSERT_TRUE(c.host.RunUntil(
            [&] {
                ortaGoruldu = ortaGoruldu || c.kt().ortaAsama();
                EXPECT_FALSE(c.s.rig.kameraTakip->hareketHalinde);
                EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
                return c.kt().sonAsama();
            },
            3000));
        EXPECT_TRUE(ortaGoruldu);
        EXPECT_TRUE(c.kt().yeniHareketIzin);
        EXPECT_EQ(c.kt().hizlar(), kurulum);
        c.host.RunSeconds(1.5);  // back at rest
        EXPECT_LT(glm::length(c.s.rig.katana->transform()->position() -
                              c.s.rig.dinlenme->transform()->position()),
                  0.05f);
    }

    // Once back it stays at rest: no throw repeats without a new move.
    float enUzak = 0.0f;
    // Here reaching the limit is the pass: the condition becomes true only if the last phase is
    // left, which would mean a new throw. enUzak keeps the largest distance from rest, so a short
    // excursion counts too.
    ASSERT_FALSE(c.host.RunUntil(
        [&] {
            enUzak = std::max(enUzak, glm::length(c.s.rig.katana->transform()->position() -
                                                  c.s.rig.dinlenme->transform()->position()));
            return !c.kt().sonAsama();
        },
        600));
    EXPECT_LT(enUzak, 0.05f);
}

// A dash keeps the full rates and slows the clock instead. The fixed step shrinks with the time
// scale, 0.02 * 0.5 = 0.01, and both return to normal when the last phase begins.
TEST(KatanaUcus, DashThrowSlowsTimeUntilTheStrokeEnds) {
    BosCati c;
    c.Kaydir(Vec2(150.0f, 600.0f), Vec2(390.0f, 620.0f));
    const Vec3 kurulum = c.kt().kurulumHizlari();
    const Vec3 hedef = c.Kamera() + Vec3(0.0f, -1.0f, 9.0f);
    c.kt().KilicinHareketineBasla(hedef, true, 5.0f);
    EXPECT_EQ(c.kt().hizlar(), kurulum);
    EXPECT_TRUE(c.s.rig.kameraTakip->hareketHalinde);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.5f);
    EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), 0.01f);
    ASSERT_TRUE(c.host.RunUntil(
        [&] {
            // Normal speed is already back in the frame that reaches the last phase, so half speed
            // is demanded only before it.
            if (!c.kt().sonAsama()) {
                EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.5f);
            }
            return c.kt().sonAsama();
        },
        3000));
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(c.kt().hizlar(), kurulum);
}

// A fresh process: both target points still at the origin, no throw yet. The katana must come
// to rest and leave alone a slow motion that another component set.
TEST(KatanaUcus, FirstRoofWithoutAThrowRestsAndKeepsSlowMotion) {
    // Earlier tests in the same process leave values in these statics, so they are cleared before
    // the scene is built and its settling frames run.
    KatanaHareket::KatanaHedefKonum = Vec3(0.0f);
    KatanaHareket::KatanaHedefKonum2 = Vec3(0.0f);
    BosCati c;
    // 0.3 is neither the 0.5 of a dash nor the normal 1.0, so a write by the katana would show.
    // The fixed step matches it: 0.02 * 0.3 = 0.006.
    eng::Time::SetTimeScale(0.3f);
    eng::Time::SetFixedDeltaTime(0.006f);
    c.host.RunSeconds(1.0);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.3f);
    EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), 0.006f);
    EXPECT_LT(glm::length(c.s.rig.katana->transform()->position() -
                          c.s.rig.dinlenme->transform()->position()),
              0.05f);
    EXPECT_TRUE(c.kt().ilkAsama());
    EXPECT_FALSE(c.kt().sonAsama());
}

TEST(KatanaCizgi, WedgeWithoutItsColliderLogsTheSkippedStep) {
    BosCati c;
    eng::Destroy(eng::Ref<eng::Component>(c.s.rig.kama->GetComponent<eng::MeshCollider>()));
    c.host.RunFrames(1);
    // Cleared after the collider is removed and just before the stroke, so the message found below
    // comes from this stroke.
    eng::Log::ClearCaptured();
    c.Kaydir(Vec2(150.0f, 600.0f), Vec2(390.0f, 650.0f));
    EXPECT_TRUE(eng::Log::Contains("KatanaHareket: wedge set-up skipped on 'KesimKamasi'"));
    EXPECT_FALSE(c.s.rig.kama->activeSelf());
}

}  // namespace
