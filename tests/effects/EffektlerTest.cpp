/*
 * Tests the effect components one at a time, each in a small headless scene built by the test
 * itself. Most cases set public fields in the load callback, run a known number of frames and
 * compare the result with a value worked out by hand. Time is part of nearly all of them: slow
 * motion runs on real time, water on the game clock, the jelly shader on the unscaled clock. The
 * carpet test is the largest and checks that boxes, mesh and sleep state stay in step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "content/meshes/MeshShapes.hpp"
#include "effects/Esneklik.hpp"
#include "effects/HaliYap.hpp"
#include "effects/JellyClickReceiver.hpp"
#include "effects/MeshNoktalariminKonumlariniGuncelle.hpp"
#include "effects/Slerper.hpp"
#include "effects/SlowMo.hpp"
#include "effects/SuHareket.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/SpringJoint.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/scene/Prefab.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"
#include "support/VectorExpect.hpp"

namespace {

using eng::Ref;
using eng::SceneObject;
using eng::Vec2;
using eng::Vec3;

Ref<SceneObject> Nokta(const char* ad, Vec3 yer, Ref<eng::Transform> ust = {}) {
    Ref<SceneObject> o = SceneObject::Create(ad, ust);
    // The position is set in world space after parenting, so a parent that is not at the origin
    // would not shift the marker.
    o->transform()->SetPosition(yer);
    return o;
}

TEST(SlowMo, DropsToTheFactorAndClimbsBackInTwoRealSeconds) {
    eng::HeadlessHost host{1.0 / 50.0};
    Ref<game::SlowMo> s;
    host.LoadScene([&] { s = SceneObject::Create("yavas")->AddComponent<game::SlowMo>(); });
    host.RunFrames(1);
    s->DoSlowmotion();
    // The step length shrinks with the time scale, 0.02 * 0.05 = 0.001, so physics keeps the same
    // number of steps per rendered frame.
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.05f);
    EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), 0.001f);
    host.RunSeconds(1.0);
    // The scale climbs by 0.5 per real second: 0.05 + 0.5 = 0.55 after one second, and the step is
    // 0.02 * 0.55 = 0.011.
    EXPECT_NEAR(eng::Time::timeScale(), 0.55f, 1e-3f);
    EXPECT_NEAR(eng::Time::fixedDeltaTime(), 0.011f, 1e-4f);
    host.RunSeconds(0.9);
    EXPECT_LT(eng::Time::timeScale(), 1.0f);
    host.RunSeconds(0.1);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), 0.02f) << "the step length climbs back too";
    host.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);  // held at 1, never above
}

TEST(Slerper, LegsRunOnAnArcBelowTheLineAndAdvance) {
    struct Durum {
        float speed;
        double bitis;  // seconds to the leg's end
    };
    // The time for a leg falls with the square of the speed: 1 s at speed 1, a quarter of a second
    // at speed 2.
    for (const Durum d : {Durum{1.0f, 1.0}, Durum{2.0f, 0.25}}) {
        SCOPED_TRACE(d.speed);
        eng::HeadlessHost host{1.0 / 100.0};
        Ref<game::Slerper> s;
        host.LoadScene([&] {
            s = SceneObject::Create("gezgin")->AddComponent<game::Slerper>();
            s->speed = d.speed;
            for (const Vec3 y : {Vec3(0, 0, 0), Vec3(4, 0, 0), Vec3(4, 0, 6)}) {
                s->endPos.push_back(Nokta("durak", y)->transform());
            }
        });
        host.RunFrames(1);
        // The Q key starts the first leg; the later ones are started by YeniHareket.
        host.input().TapKey(eng::Key::Q);
        host.input().NextFrame();
        host.RunFrames(1);
        ASSERT_TRUE(s->Hareket);
        // Half-way the object is on the arc around the point one unit below the middle.
        host.RunSeconds(d.bitis * 0.5 - 0.01);
        // The middle of (0,0,0) and (4,0,0) is (2,0,0), one unit lower is (2,-1,0). Both ends lie
        // sqrt(2*2 + 1*1) = sqrt(5) from there, which is the radius the object has to keep.
        const Vec3 merkez(2.0f, -1.0f, 0.0f);
        EXPECT_NEAR(glm::distance(s->transform()->position(), merkez), std::sqrt(5.0f), 1e-3f);
        EXPECT_GT(s->transform()->position().y, 0.0f);
        // The leg ends as soon as the object is within a unit of its way point.
        host.RunSeconds(d.bitis * 0.5 + 0.02);
        // The two waits add up to the leg's time plus 0.01 s, so a leg that ends noticeably late
        // fails here.
        EXPECT_LT(glm::distance(s->transform()->position(), Vec3(4, 0, 0)), 1.0f);
        EXPECT_FALSE(s->Hareket);
        // The index now points at the third way point, the target of the next leg.
        EXPECT_EQ(s->i, 2);

        // The next leg starts from a call; past the last way point nothing moves.
        s->YeniHareket();
        host.RunSeconds(d.bitis + 0.05);
        EXPECT_LT(glm::distance(s->transform()->position(), Vec3(4, 0, 6)), 1.0f);
        EXPECT_EQ(s->i, 3);
        // With i at 3 and three way points in the list there is no target left, so the call must
        // leave both the flag and the position as they are.
        const Vec3 son = s->transform()->position();
        s->YeniHareket();
        host.RunSeconds(0.2);
        EXPECT_FALSE(s->Hareket);
        testsupport::ExpectNear(son, s->transform()->position(), 1e-6f);
    }
}

TEST(Slerper, SpeedTwoFinishesTheInterpolationInAQuarterSecond) {
    eng::HeadlessHost host{1.0 / 100.0};
    Ref<game::Slerper> s;
    host.LoadScene([&] {
        s = SceneObject::Create("gezgin")->AddComponent<game::Slerper>();
        s->speed = 2.0f;
        s->journeyTime = 1.0f;
    });
    host.RunFrames(1);
    // No way points are given, so this case looks at the ratio alone and not at a position.
    s->YeniHareket();
    host.RunSeconds(0.25);
    EXPECT_NEAR(s->Oran(), 1.0f, 1e-3f);
}

TEST(Esneklik, ScaleFollowsTheMarkerDistancesAndSpringsTakeTheValues) {
    eng::HeadlessHost host;
    Ref<game::Esneklik> e;
    Ref<SceneObject> yOne, gorunum;
    Ref<eng::SpringJoint> yay;
    host.LoadScene([&] {
        Ref<SceneObject> kok = SceneObject::Create("esnek");
        gorunum = SceneObject::Create("gorunum", kok->transform());
        e = kok->AddComponent<game::Esneklik>();
        e->degisecekObje = gorunum->transform();
        // Each pair of markers measures one axis: 2 along x, 1 along y and 4 along z. These first
        // distances become the rest lengths.
        e->xOne = Nokta("x1", Vec3(-1, 0, 0), kok->transform())->transform();
        e->xTwo = Nokta("x2", Vec3(1, 0, 0), kok->transform())->transform();
        yOne = Nokta("y1", Vec3(0, -0.5f, 0), kok->transform());
        e->yOne = yOne->transform();
        e->yTwo = Nokta("y2", Vec3(0, 0.5f, 0), kok->transform())->transform();
        e->zOne = Nokta("z1", Vec3(0, 0, -2), kok->transform())->transform();
        e->zTwo = Nokta("z2", Vec3(0, 0, 2), kok->transform())->transform();
        // The joint hangs on a child and not on the component's own object, so the spring values
        // have to be passed down the hierarchy.
        Ref<SceneObject> ucu = Nokta("ucu", Vec3(0, 1, 0), kok->transform());
        ucu->AddComponent<eng::Body>();
        yay = ucu->AddComponent<eng::SpringJoint>();
        e->spring = 25.0f;
        e->damper = 0.5f;
    });
    host.RunFrames(1);
    EXPECT_FLOAT_EQ(yay->spring(), 25.0f);
    EXPECT_FLOAT_EQ(yay->damper(), 0.5f);
    testsupport::ExpectNear(Vec3(2.0f, 1.0f, 4.0f), e->defaultUzaklik);
    // At rest every axis has the same scale, however far apart its markers are, because only the
    // ratio to the rest length counts.
    testsupport::ExpectNear(Vec3(10.0f), gorunum->transform()->localScale());

    yOne->transform()->SetPosition(Vec3(0, -1.5f, 0));  // stretched to twice its rest length
    host.RunFrames(1);
    // The y markers are now 2 apart against a rest length of 1, so y goes from 10 to 20. The other
    // axes must not move.
    testsupport::ExpectNear(Vec3(10.0f, 20.0f, 10.0f), gorunum->transform()->localScale());
}

TEST(SuHareket, TextureOffsetSwaysOnTheGameClock) {
    eng::HeadlessHost host;
    Ref<eng::MeshRenderer> r;
    host.LoadScene([&] {
        Ref<SceneObject> su = SceneObject::Create("su");
        r = su->AddComponent<eng::MeshRenderer>();
        r->SetSharedMaterial(
            std::make_shared<eng::Material>("su", eng::Color(0.2f, 0.5f, 0.9f, 1)));
        Ref<game::SuHareket> h = su->AddComponent<game::SuHareket>();
        // x and z are the speeds of the two waves, y and w their divisors. The u offset therefore
        // sways between 0.75 and 1.25, the v offset between 0.875 and 1.125.
        h->degerler = eng::Vec4(2.0f, 4.0f, 3.0f, 8.0f);
    });
    host.RunFrames(30);
    // Read after the last frame, so it is the same time the component used for its last offset.
    const float t = eng::Time::time();
    const Vec2 o = r->material()->mainTextureOffset();
    EXPECT_NEAR(o.x, std::sin(t * 2.0f) / 4.0f + 1.0f, 1e-5f);
    EXPECT_NEAR(o.y, std::sin(t * 3.0f) / 8.0f + 1.0f, 1e-5f);
    EXPECT_FALSE(r->sharedMaterials().empty());
}

TEST(JellyClickReceiver, FeedsTheShaderItsOriginsAndAClock) {
    eng::HeadlessHost host;
    Ref<eng::MeshRenderer> r;
    host.LoadScene([&] {
        Ref<SceneObject> jole = SceneObject::Create("jole");
        jole->transform()->SetPosition(Vec3(1.0f, 2.0f, 3.0f));
        jole->AddComponent<eng::MeshFilter>()->SetSharedMesh(
            content::MeshShapes::Box(Vec3(1.0f), Vec3(0.0f, 0.5f, 0.0f)));
        r = jole->AddComponent<eng::MeshRenderer>();
        auto m = std::make_shared<eng::Material>("jole", eng::Color(0.9f, 0.2f, 0.5f, 1.0f),
                                                 eng::Shading::Jelly);
        r->SetSharedMaterial(m);
        jole->AddComponent<game::JellyClickReceiver>();
    });
    host.RunFrames(20);
    // The values are read from the renderer's own material, not from the one handed in above.
    const auto& m = *r->material();
    EXPECT_EQ(m.shading(), eng::Shading::Jelly);
    EXPECT_EQ(m.GetVector("_ModelOrigin"), eng::Vec4(1.0f, 2.0f, 3.0f, 0.0f));
    // The box mesh is centred half a unit above its origin, so with the object at y = 2 the impact
    // point lies at 2.5.
    testsupport::ExpectNear(Vec3(1.0f, 2.5f, 3.0f), Vec3(m.GetVector("_ImpactOrigin")));
    EXPECT_EQ(m.GetVector("_ImpactOrigin").w, 0.0f);
    // The shader clock runs at half the unscaled time, so slow motion would not slow the wobble.
    EXPECT_NEAR(m.GetFloat("_ControlTime"), eng::Time::unscaledTime() * 0.5f, 1e-6f);
    EXPECT_GT(m.GetFloat("_ControlTime"), 0.0f);
}

// A small carpet box: a body with a box collider, nothing drawn.
eng::Prefab HaliKutusu() {
    return eng::Prefab("haliKutusu", [](Ref<SceneObject> kutu) {
        // Boxes are 0.08 wide and the carpet sets them 0.1 apart, so a gap of 0.02 keeps
        // neighbours from touching and waking each other.
        kutu->AddComponent<eng::BoxCollider>()->SetSize(Vec3(0.08f));
        kutu->AddComponent<eng::Body>()->SetMass(0.05f);
    });
}

TEST(HaliYap, CarpetOfTenThousandBoxesWithAMeshThatFollowsThem) {
    eng::HeadlessHost host;
    Ref<game::HaliYap> h;
    host.LoadScene([&] {
        Ref<SceneObject> zemin = SceneObject::Create("Zemin");
        zemin->AddComponent<eng::BoxCollider>()->SetSize(Vec3(40.0f, 1.0f, 40.0f));
        // The floor is one unit thick and centred at -0.5, which puts its top at y = 0. The boxes
        // start with their undersides 0.04 above it.
        zemin->transform()->SetPosition(Vec3(0.0f, -0.5f, 0.0f));
        Ref<SceneObject> o = SceneObject::Create("haliYapici");
        o->transform()->SetPosition(Vec3(-5.0f, 0.08f, -5.0f));
        h = o->AddComponent<game::HaliYap>();
        h->kutuSablon = HaliKutusu();
        // The first offset steps from box to box within a row, along z; the second steps from row
        // to row, along x.
        h->satirlarArasiBosluk = Vec3(0.0f, 0.0f, 0.1f);
        h->sutunlarArasiBosluk = Vec3(0.1f, 0.0f, 0.0f);
        h->haliMaterali = std::make_shared<eng::Material>("hali", eng::Color(0.7f, 0.1f, 0.15f, 1));
    });
    host.RunFrames(3);  // built, and asleep after their first steps
    const Ref<SceneObject> hali = h->hali();
    ASSERT_TRUE(hali);
    EXPECT_EQ(hali->name(), "hali");
    testsupport::ExpectNear(Vec3(-5.0f, 0.08f, -5.0f), hali->transform()->position());
    ASSERT_EQ(hali->transform()->childCount(), 10000);
    const auto g = h->guncelleyici();
    ASSERT_TRUE(g);
    ASSERT_EQ(g->kutular.size(), 100u);
    // A grid of 100 by 100 points has 99 * 99 = 9801 cells, each with two triangles of three
    // indices: 9801 * 6 = 58806.
    EXPECT_EQ(g->ucgenler.size(), 58806u);
    // The first cell joins points 0 and 1 of row 0 with points 100 and 101 of row 1. The order of
    // the corners decides which way the carpet faces.
    EXPECT_EQ((std::vector<int>(g->ucgenler.begin(), g->ucgenler.begin() + 6)),
              (std::vector<int>{0, 1, 100, 1, 101, 100}));
    const std::shared_ptr<eng::Mesh> mesh = hali->GetComponent<eng::MeshFilter>()->sharedMesh();
    ASSERT_TRUE(mesh);
    // One vertex per box, stored row after row, so box c of row r is vertex r * 100 + c; row 3,
    // box 7 is vertex 307.
    EXPECT_EQ(mesh->vertexCount(), 10000);
    // Box c of row r: c steps along the row offset, r along the row-to-row offset.
    testsupport::ExpectNear(Vec3(0.1f * 3.0f, 0.0f, 0.1f * 7.0f), mesh->vertices()[3 * 100 + 7],
                            5e-3f);
    // The carpet faces up.
    EXPECT_GT(mesh->normals()[5050].y, 0.99f);
    EXPECT_EQ(hali->GetComponent<eng::MeshRenderer>()->sharedMaterial(), h->haliMaterali);

    // Boxes at rest sleep and the mesh is left alone; a pushed box drags its vertex along.
    const std::int64_t once = g->guncellemeler();
    // With every box asleep the counter must stand still, which keeps an idle carpet from
    // rebuilding ten thousand vertices a frame.
    host.RunFrames(10);
    EXPECT_EQ(g->guncellemeler(), once);
    const Ref<eng::Transform> kutu = g->kutular[50].kutular[20];
    // Moving the transform by hand is enough to make the carpet take notice; no force is applied.
    kutu->SetPosition(kutu->position() + Vec3(0.0f, 0.5f, 0.0f));
    host.RunFrames(1);
    EXPECT_EQ(g->guncellemeler(), once + 1);
    EXPECT_EQ(mesh, hali->GetComponent<eng::MeshFilter>()->sharedMesh());  // one mesh for life
    // Row 50, box 20 is vertex 5020. It is compared with the local position because vertices are
    // stored relative to the carpet object.
    EXPECT_NEAR(mesh->vertices()[50 * 100 + 20].y, kutu->localPosition().y, 1e-6f);
    EXPECT_GT(mesh->vertices()[50 * 100 + 20].y, 0.1f);
}

}  // namespace
