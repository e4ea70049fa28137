/*
 * Cuts a whole enemy with chosen planes and checks what comes off, what stays attached and whether
 * the enemy dies. The fixture builds a floor, a game controller with the cut materials and wobble
 * clip, a progress bar and a gang holding one enemy. Each test finds parts by path, makes a plane
 * from a point and a normal, and calls the static cut through Kes. Results that are ready at once
 * are checked first; removed components, pushes, kill counts and timed removal need frames to run
 * before they are checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/enemy/EnemyPrefab.hpp"
#include "core/GameControl.hpp"
#include "cutting/Kesilme.hpp"
#include "effects/RenkSoluk.hpp"
#include "effects/YukariOtele.hpp"
#include "enemies/DusmanCetesi.hpp"
#include "enemies/RagdolKontrol.hpp"
#include "levels/LevelGosterge.hpp"
#include "platform/anim/Animation.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/log/Log.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "platform/physics/LimbJoint.hpp"
#include "platform/physics/MeshCollider.hpp"
#include "platform/physics/SixAxisJoint.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/scene/Prefab.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/storage/StoredSettings.hpp"

namespace {

using eng::Ref;
using eng::SceneObject;
using eng::Transform;
using eng::Vec3;
using game::Kesilme;
using game::RagdolKontrol;

// Three points whose plane has the given normal and passes through `nokta`.
struct Duzlem {
    Vec3 a, b, c;
};
Duzlem DuzlemKur(Vec3 nokta, Vec3 normal) {
    normal = glm::normalize(normal);
    // The helper axis must not be parallel to the normal, or the cross product is zero and cannot
    // be normalised. For the normal (0, 1, 0) the x axis is taken, giving u = (0, 0, -1) and v =
    // (-1, 0, 0), whose cross product is (0, 1, 0) again.
    const Vec3 yardimci = std::abs(normal.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    const Vec3 u = glm::normalize(glm::cross(normal, yardimci));
    const Vec3 v = glm::cross(normal, u);  // u x v = normal
    // The order of the points fixes which way the plane faces. Swapping the last two would
    // exchange its positive and negative sides, and with them the halves the tests expect to fly
    // off.
    return {nokta, nokta + u, nokta + v};
}

bool Kes(Ref<SceneObject> hedef, const Duzlem& d) {
    return Kesilme::KesmeVoid(d.a, d.b, d.c, hedef);
}

// The middle of the visible mesh rather than the object's pivot, so that a plane through it really
// divides the mesh.
Vec3 MeshMerkezi(Ref<Transform> t) {
    return t->GetComponent<eng::MeshRenderer>()->bounds().center;
}

// A gang's enemy on a floor, the game controller with its player camera, and the progress bar.
class KesilmeTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::StoredSettings::ReopenInMemory();
        // A static flag, so it outlives the scene. It is cleared before and after each test, since
        // one test sets it and most others rely on a limb cut not being fatal.
        Kesilme::tekAtma = false;
        // The materials and the clip have to exist before LoadScene, because Kur hands them to the
        // game controller.
        olu2 = std::make_shared<eng::Material>("kesik yuz", eng::Color(0.6f, 0.0f, 0.0f, 1.0f));
        jole = std::make_shared<eng::AnimationClip>();
        jole->SetName("jole");
        jole->SetCurve("", "localScale.x", eng::AnimationCurve::EaseInOut(0.0f, 1.0f, 0.5f, 1.1f));
        host.LoadScene([this] { Kur(); });
        host.RunFrames(2);
    }
    void TearDown() override { Kesilme::tekAtma = false; }

    void Kur() {
        auto zemin = SceneObject::Create("zemin");
        // The floor box is 1 high, so with its centre 0.5 below the feet its top is level with
        // them.
        zemin->transform()->SetPosition(Vec3(0.0f, -0.5f, 0.0f) + dusmanAyak);
        zemin->AddComponent<eng::BoxCollider>()->SetSize(Vec3(20.0f, 1.0f, 20.0f));

        auto oyuncu = SceneObject::Create("oyuncu");
        oyuncu->SetTag(eng::Camera::kMainCameraTag);
        oyuncu->AddComponent<eng::Camera>();
        oyuncu->transform()->SetPosition(dusmanAyak + Vec3(0.0f, 1.5f, -6.0f));
        auto kontrol = SceneObject::Create("GameControl")->AddComponent<game::GameControl>();
        kontrol->oyuncu = oyuncu;
        kontrol->oluMateriali2 = olu2;
        kontrol->oluMaterial = std::make_shared<eng::Material>("olu", eng::Color(0.3f));
        kontrol->jellyDusmanKlip = jole;

        auto bar = SceneObject::Create("LevelBar")->AddComponent<game::LevelGosterge>();
        // The bar is told that the stage has one enemy, the one placed below.
        bar->mevcutDusmanAdet = 1;

        dusman = eng::Instantiate(content::EnemyPrefab(),
                                  dusmanAyak + Vec3(0.0f, content::kEnemyPelvisHeight, 0.0f),
                                  eng::kIdentity);
        // An empty list: the gang leaves the enemy facing as placed.
        cete = SceneObject::Create("Cete")->AddComponent<game::DusmanCetesi>();
        // Keeps the enemy's world pose. Being a child of the gang is also the state that a fatal
        // cut ends, and that the count of kills depends on.
        dusman->transform()->SetParent(cete->transform(), true);
    }

    Ref<Transform> Bul(const std::string& yol) { return dusman->transform()->Find(yol); }
    Ref<RagdolKontrol> rk() { return dusman->GetComponent<RagdolKontrol>(); }
    // The count rises some time after the cut, so tests run half a second or more before reading
    // it.
    int SayilanDusman() { return game::LevelGosterge::lg->gecilmisAsamaAdet; }
    int IsimliNesneSayisi(const std::string& isim) {
        int n = 0;
        for (const auto& o : host.engine().scene().objects()) {
            // Objects already marked for destruction remain in the scene's list until they are
            // removed, so they are left out.
            if (!o->IsMarkedForDestroy() && o->name() == isim) ++n;
        }
        return n;
    }
    static bool KesikYuzlu(Ref<Transform> t, const std::shared_ptr<eng::Material>& olu) {
        auto r = t->GetComponent<eng::MeshRenderer>();
        // Exactly two materials, the second being the very same object as the cut face, not merely
        // one of equal colour. A mesh without a renderer counts as undressed.
        return r && r->sharedMaterials().size() == 2 && r->sharedMaterials()[1] == olu;
    }

    // Kept as a member so that a derived fixture can move the whole scene before SetUp builds it.
    // The default lies well away from the world origin.
    Vec3 dusmanAyak{0.0f, 0.0f, 6.0f};
    std::shared_ptr<eng::Material> olu2;
    std::shared_ptr<eng::AnimationClip> jole;
    Ref<SceneObject> dusman;
    Ref<game::DusmanCetesi> cete;
    // Declared last, so it is destroyed first, while the materials and references above still
    // exist.
    eng::HeadlessHost host;
};

TEST_F(KesilmeTest, HeadCutFreesTheFarHalfUnderItsCarrierAndKillsOnce) {
    Ref<Transform> kafa = Bul("GovdeVeUzuv/UstGovde/Neck/Head");
    Ref<Transform> kafaMesh = kafa->GetChild(0);
    // The head bone's first child is its mesh and the second is the object that carries off the
    // severed half. Both are fetched now, because the cut moves them away from the bone.
    Ref<Transform> tasiyici = kafa->GetChild(1);
    ASSERT_TRUE(kafaMesh && tasiyici);
    const Vec3 merkez = MeshMerkezi(kafaMesh);

    // Vertical plane through the head, normal +x: the neck (x = 0) lies on the negative side,
    // so the source half (x > 0.01) is the far one.
    ASSERT_TRUE(Kes(kafa->gameObject(), DuzlemKur(merkez + Vec3(0.01f, 0, 0), Vec3(1, 0, 0))));

    EXPECT_EQ(tasiyici->gameObject()->name(), "KesilmisParca");
    EXPECT_EQ(tasiyici->gameObject()->tag(), "Untagged");
    EXPECT_TRUE(tasiyici->parent() == nullptr);
    EXPECT_TRUE(tasiyici->GetComponent<eng::Body>());
    EXPECT_TRUE(kafaMesh->parent() == tasiyici) << "the far half rides on the carrier";
    EXPECT_EQ(kafaMesh->gameObject()->tag(), "Untagged");
    EXPECT_TRUE(kafaMesh->GetComponent<game::RenkSoluk>());
    auto kabuk = kafaMesh->GetComponent<eng::MeshCollider>();
    ASSERT_TRUE(kabuk);
    EXPECT_TRUE(kabuk->convex());
    EXPECT_TRUE(KesikYuzlu(kafaMesh, olu2));
    auto animasyon = tasiyici->GetComponent<eng::Animation>();
    ASSERT_TRUE(animasyon);
    EXPECT_TRUE(animasyon->IsPlaying());

    // The near half stays on the head bone, dressed with the cut face too.
    Ref<Transform> yakin;
    for (Transform* c : kafa->children()) {
        // rfind with position 0 tests for a prefix. New pieces are named after the mesh they came
        // from followed by "_kesim", and whatever comes after that is not relied on.
        if (c->gameObject()->name().rfind("kafa_kesim", 0) == 0) yakin = c;
    }
    ASSERT_TRUE(yakin);
    EXPECT_TRUE(KesikYuzlu(yakin, olu2));

    EXPECT_FALSE(rk()->YasiyorMu);
    EXPECT_FALSE(rk()->enabled());
    EXPECT_EQ(dusman->tag(), "Untagged");
    // The neck is on the negative side, so the carrier is pushed along -n.
    host.RunFrames(3);
    // The normal is +x, so a push along -n shows as a negative x speed; the limit asks for more
    // than 10.
    EXPECT_LT(tasiyici->GetComponent<eng::Body>()->velocity().x, -10.0f);
    host.RunSeconds(1.0);
    EXPECT_EQ(SayilanDusman(), 1);

    // About 9.5 s have passed since the cut once this wait is over, so the piece must still exist.
    // One more second takes it past the 10 s limit.
    host.RunSeconds(8.5);
    EXPECT_FALSE(tasiyici == nullptr);
    host.RunSeconds(1.0);
    EXPECT_TRUE(tasiyici == nullptr) << "severed pieces go 10 s after the cut";
    EXPECT_EQ(SayilanDusman(), 1);
}

TEST_F(KesilmeTest, TorsoCutBetweenArmsAndLegsSendsTheUpperBodyUp) {
    Ref<Transform> govde = Bul("GovdeVeUzuv");
    Ref<Transform> kol1 = Bul("GovdeVeUzuv/UstGovde/LeftShoulder/LeftArm");
    Ref<Transform> kol2 = Bul("GovdeVeUzuv/UstGovde/RightShoulder/RightArm");
    Ref<Transform> boyun = Bul("GovdeVeUzuv/UstGovde/Neck");
    Ref<Transform> bacak1 = Bul("LeftUpLeg");
    Ref<Transform> bacak2 = Bul("RightUpLeg");
    Ref<Transform> govdeMesh = govde->GetChild(0);
    ASSERT_TRUE(kol1 && kol2 && boyun && bacak1 && bacak2 && govdeMesh);
    // Halfway between the torso's pivot and the arm, so both arms are above the plane and both
    // legs below it.
    const float kesimY = 0.5f * (govde->position().y + kol1->position().y);
    const Vec3 nokta(govde->position().x, kesimY, govde->position().z);
    // Read before the cut, since afterwards this mesh belongs to the upper body. The new lower
    // piece must end up exactly 1 higher than this.
    const float altY = govdeMesh->position().y;

    ASSERT_TRUE(Kes(govde->gameObject(), DuzlemKur(nokta, Vec3(0, 1, 0))));

    // The lower piece: the new object (negative side, below), locked to the root and lifted.
    Ref<Transform> alt;
    for (Transform* c : dusman->transform()->children()) {
        if (c->gameObject()->name().rfind("govde_kesim", 0) == 0) alt = c;
    }
    ASSERT_TRUE(alt);
    EXPECT_NEAR(alt->position().y, altY + 1.0f, 1e-4f);
    auto kilit = alt->GetComponent<eng::SixAxisJoint>();
    ASSERT_TRUE(kilit);
    EXPECT_TRUE(kilit->connectedBody() == dusman->GetComponent<eng::Body>());
    EXPECT_EQ(kilit->angularXMotion(), eng::JointMotion::Locked);
    EXPECT_EQ(kilit->angularYMotion(), eng::JointMotion::Locked);
    EXPECT_EQ(kilit->angularZMotion(), eng::JointMotion::Locked);
    EXPECT_TRUE(alt->GetComponent<eng::Body>());

    // The flying upper body: freed, kicked, wobbling, arms on board and no longer cuttable.
    EXPECT_EQ(govde->gameObject()->name(), "KesilmisParca");
    EXPECT_TRUE(govde->parent() == nullptr);
    EXPECT_TRUE(govde->GetComponent<game::YukariOtele>());
    EXPECT_TRUE(govde->GetComponent<game::RenkSoluk>());
    auto animasyon = govde->GetComponent<eng::Animation>();
    ASSERT_TRUE(animasyon);
    EXPECT_TRUE(animasyon->IsPlaying());
    for (const Ref<Transform>& kol : {kol1, kol2}) {
        EXPECT_TRUE(kol->IsChildOf(*govde));
        EXPECT_EQ(kol->gameObject()->tag(), "Untagged");
        EXPECT_EQ(kol->GetChild(0)->gameObject()->tag(), "Untagged");
        // The arm's first and last children are checked too, because a child that kept its tag
        // could still be cut on its own.
        EXPECT_EQ(kol->GetChild(kol->childCount() - 1)->gameObject()->tag(), "Untagged");
    }
    EXPECT_TRUE(govdeMesh->parent() == govde) << "upper torso half";
    EXPECT_TRUE(KesikYuzlu(govdeMesh, olu2));

    // Legs stay with the lower body, uncuttable.
    for (const Ref<Transform>& bacak : {bacak1, bacak2}) {
        EXPECT_TRUE(bacak->parent() == dusman->transform());
        EXPECT_EQ(bacak->gameObject()->tag(), "Untagged");
    }

    // The neck is welded on: no body, joint or box of its own any more.
    EXPECT_TRUE(boyun->parent() == govde);
    // Components destroyed by the cut are looked for only after a frame, when the removal has
    // taken effect.
    host.RunFrames(1);
    EXPECT_FALSE(boyun->GetComponent<eng::Body>());
    EXPECT_FALSE(boyun->GetComponent<eng::LimbJoint>());
    EXPECT_FALSE(boyun->GetComponent<eng::BoxCollider>());

    EXPECT_FALSE(rk()->YasiyorMu);
    host.RunSeconds(0.5);
    EXPECT_FALSE(govde->GetComponent<game::YukariOtele>()) << "the kick is short";
    EXPECT_EQ(SayilanDusman(), 1);
}

TEST_F(KesilmeTest, TorsoCutLeavingALegAboveTakesItAlongWithoutKickOrWobble) {
    Ref<Transform> govde = Bul("GovdeVeUzuv");
    Ref<Transform> solKol = Bul("GovdeVeUzuv/UstGovde/LeftShoulder/LeftArm");
    Ref<Transform> sagKol = Bul("GovdeVeUzuv/UstGovde/RightShoulder/RightArm");
    Ref<Transform> solBacak = Bul("LeftUpLeg");
    Ref<Transform> sagBacak = Bul("RightUpLeg");
    // A steep plane y = c - 5 x through the torso: the right thigh and right arm lie above it,
    // the left thigh and left arm below.
    const Vec3 kok = dusman->transform()->position();
    const Vec3 nokta = kok + Vec3(0.0f, 0.35f, 0.0f);
    // The plane is 0.35 above the root at x = 0, but 0.15 below it at x = 0.1 and 0.85 above it at
    // x = -0.1. Parts at nearly the same height therefore fall on opposite sides.
    const Duzlem d = DuzlemKur(nokta, Vec3(5.0f, 1.0f, 0.0f));
    const eng::Plane p(d.a, d.b, d.c);
    // Guards the setup: if the enemy's proportions change and the plane no longer parts the two
    // legs or the two arms, the test stops here instead of giving misleading failures below.
    ASSERT_NE(p.GetSide(sagBacak->position()), p.GetSide(solBacak->position()));
    ASSERT_NE(p.GetSide(sagKol->position()), p.GetSide(solKol->position()));

    ASSERT_TRUE(Kes(govde->gameObject(), d));

    EXPECT_TRUE(sagBacak->parent() == govde);
    // Changing the parent is not enough: the joint has to hold on to the flying body too, or it
    // would still tie the leg to the old one.
    EXPECT_TRUE(sagBacak->GetComponent<eng::SixAxisJoint>()->connectedBody() ==
                govde->GetComponent<eng::Body>());
    EXPECT_TRUE(solBacak->parent() == dusman->transform());
    EXPECT_FALSE(govde->GetComponent<game::YukariOtele>());
    EXPECT_FALSE(govde->GetComponent<eng::Animation>());

    // The arm below the cut now hangs on the lower piece.
    Ref<Transform> alt = solKol->parent();
    ASSERT_TRUE(alt);
    EXPECT_TRUE(alt->parent() == dusman->transform());
    EXPECT_TRUE(solKol->GetComponent<eng::LimbJoint>()->connectedBody() ==
                alt->GetComponent<eng::Body>());
    EXPECT_EQ(sagKol->gameObject()->tag(), "Untagged");
    EXPECT_TRUE(sagKol->IsChildOf(*govde));
}

// One stroke may reach two parts of the same enemy: the second fatal cut finds it out of its
// gang already and does not count it again.
TEST_F(KesilmeTest, HeadThenTorsoInOneStrokeCountsTheEnemyOnce) {
    Ref<Transform> kafa = Bul("GovdeVeUzuv/UstGovde/Neck/Head");
    Ref<Transform> govde = Bul("GovdeVeUzuv");
    Ref<Transform> kol = Bul("GovdeVeUzuv/UstGovde/LeftShoulder/LeftArm");
    const float kesimY = 0.5f * (govde->position().y + kol->position().y);
    // The torso point is worked out before the head is cut, so the first cut cannot shift the
    // second plane.
    const Vec3 nokta(govde->position().x, kesimY, govde->position().z);
    ASSERT_TRUE(dusman->transform()->parent() == cete->transform());

    ASSERT_TRUE(Kes(kafa->gameObject(), DuzlemKur(MeshMerkezi(kafa->GetChild(0)), Vec3(1, 0, 0))));
    EXPECT_TRUE(dusman->transform()->parent() == nullptr);
    // The second cut must still succeed on an enemy that is already dead and out of its gang; only
    // the counting is skipped.
    EXPECT_TRUE(Kes(govde->gameObject(), DuzlemKur(nokta, Vec3(0, 1, 0))));
    host.RunSeconds(1.0);
    EXPECT_EQ(SayilanDusman(), 1);
}

TEST_F(KesilmeTest, SeveredPiecesWearTheCutFaceButWeaponsKeepTheirLook) {
    Ref<Transform> onKol = Bul("GovdeVeUzuv/UstGovde/RightShoulder/RightArm/RightForeArm");
    Ref<Transform> mesh = onKol->GetChild(0);
    Ref<Transform> el = onKol->GetChild(1);
    std::vector<std::vector<std::shared_ptr<eng::Material>>> silahMateryalleri;
    // The materials are recorded before the cut, with inactive objects included, so hidden weapon
    // parts are compared as well.
    for (const auto& r : el->GetComponentsInChildren<eng::MeshRenderer>(true)) {
        if (r->gameObject()->name() == "Bicak") silahMateryalleri.push_back(r->sharedMaterials());
    }
    ASSERT_EQ(silahMateryalleri.size(), 2u);

    ASSERT_TRUE(Kes(onKol->gameObject(), DuzlemKur(MeshMerkezi(mesh), Vec3(0, 1, 0))));
    EXPECT_TRUE(KesikYuzlu(el, olu2)) << "the hand rides off dressed";
    // Relies on the blades coming back in the same order as when they were recorded. The new piece
    // now hangs under the hand as well, and the name filter keeps it from shifting the index.
    std::size_t i = 0;
    for (const auto& r : el->GetComponentsInChildren<eng::MeshRenderer>(true)) {
        if (r->gameObject()->name() != "Bicak") continue;
        EXPECT_EQ(r->sharedMaterials(), silahMateryalleri[i++]);
    }

    // The far piece came out of the slicer marked "degisim": it shows the limb's own material.
    Ref<Transform> uzak;
    for (Transform* c : el->children()) {
        if (c->gameObject()->name().rfind("sag_kol_alt_kesim", 0) == 0) uzak = c;
    }
    ASSERT_TRUE(uzak);
    ASSERT_TRUE(KesikYuzlu(uzak, olu2));
    EXPECT_TRUE(uzak->GetComponent<eng::MeshRenderer>()->sharedMaterials()[0] ==
                mesh->GetComponent<eng::MeshRenderer>()->sharedMaterials()[0]);
    EXPECT_EQ(uzak->gameObject()->tag(), "Untagged");
}

TEST_F(KesilmeTest, LimbCutShortensTheLimbAndTheStumpCanBeCutAgain) {
    Ref<Transform> kol = Bul("GovdeVeUzuv/UstGovde/LeftShoulder/LeftArm");
    Ref<Transform> kolMesh = kol->GetChild(0);
    Ref<Transform> onKol = kol->GetChild(1);
    ASSERT_TRUE(kolMesh && onKol);
    const Vec3 merkez = MeshMerkezi(kolMesh);

    ASSERT_TRUE(Kes(kol->gameObject(), DuzlemKur(merkez, Vec3(0, 1, 0))));
    EXPECT_TRUE(rk()->YasiyorMu) << "a limb cut alone does not kill";
    EXPECT_EQ(dusman->tag(), "Rakip");
    EXPECT_EQ(kolMesh->gameObject()->name(), "Kesildi");
    EXPECT_EQ(kolMesh->gameObject()->tag(), "VucutRigid");
    EXPECT_TRUE(kolMesh->parent() == kol);
    EXPECT_TRUE(kolMesh->GetComponent<eng::MeshCollider>());
    EXPECT_EQ(onKol->gameObject()->name(), "KesilmisParca");
    EXPECT_TRUE(onKol->parent() == nullptr);
    host.RunFrames(1);
    EXPECT_FALSE(kol->GetComponent<eng::CapsuleCollider>());
    EXPECT_FALSE(onKol->GetComponent<eng::LimbJoint>());
    // Only the stump is left on the bone: the forearm has gone, and the cut-off half of the upper
    // arm went with it.
    EXPECT_EQ(kol->childCount(), 1);

    // Second stroke through the stump: a fresh empty child carries the new piece off.
    const Vec3 kalan = MeshMerkezi(kolMesh);
    ASSERT_TRUE(Kes(kolMesh->gameObject(), DuzlemKur(kalan, Vec3(0, 1, 0))));
    // None may keep the temporary name: the new carrier has to be renamed like any severed part.
    // The two objects found next are the forearm from the first stroke and this carrier, as the
    // first piece has not yet reached its 10 s.
    EXPECT_EQ(IsimliNesneSayisi("uretilenBos"), 0);
    EXPECT_EQ(IsimliNesneSayisi("KesilmisParca"), 2);
    EXPECT_EQ(kol->childCount(), 1);
    EXPECT_EQ(kol->GetChild(0)->gameObject()->name(), "Kesildi");
    EXPECT_TRUE(rk()->YasiyorMu);
    host.RunSeconds(1.0);
    EXPECT_EQ(SayilanDusman(), 0);
}

// Without the game controller there is no wobble clip: the cut still severs, and says which
// step it skipped.
TEST_F(KesilmeTest, MissingWobbleClipIsLoggedAndTheCutGoesOn) {
    eng::Destroy(eng::FindObject("GameControl"));
    // The controller is gone only after a frame, so the cut must not come before it.
    host.RunFrames(1);
    Ref<Transform> kol = Bul("GovdeVeUzuv/UstGovde/LeftShoulder/LeftArm");
    Ref<Transform> onKol = kol->GetChild(1);
    eng::Log::ClearCaptured();
    ASSERT_TRUE(Kes(kol->gameObject(), DuzlemKur(MeshMerkezi(kol->GetChild(0)), Vec3(0, 1, 0))));
    EXPECT_TRUE(eng::Log::Contains("Kesilme: wobble skipped on 'KesilmisParca'"));
    EXPECT_EQ(onKol->gameObject()->name(), "KesilmisParca");
    // Fading is set up on the piece although the wobble was skipped, so a missing clip does not
    // end the work on it.
    EXPECT_TRUE(onKol->GetComponent<game::RenkSoluk>());
}

TEST_F(KesilmeTest, SingleThrowMakesALimbCutFatal) {
    Kesilme::tekAtma = true;
    Ref<Transform> bacak = Bul("LeftUpLeg");
    ASSERT_TRUE(
        Kes(bacak->gameObject(), DuzlemKur(MeshMerkezi(bacak->GetChild(0)), Vec3(0, 1, 0.2f))));
    EXPECT_FALSE(rk()->YasiyorMu);
    EXPECT_EQ(dusman->tag(), "Untagged");
    host.RunSeconds(1.0);
    EXPECT_EQ(SayilanDusman(), 1);
}

TEST_F(KesilmeTest, MissingPartsAndMissedPlanesSeverNothing) {
    eng::Log::ClearCaptured();
    // Bare objects with the names of real parts: the name leads the cut to that part's handling,
    // which then finds none of the children it needs and must return false.
    auto yalniz = SceneObject::Create("GovdeVeUzuv");
    EXPECT_FALSE(Kes(yalniz, DuzlemKur(Vec3(0, 1, 5), Vec3(0, 1, 0))));
    EXPECT_TRUE(eng::Log::Contains("1  "));
    auto kol = SceneObject::Create("LeftArm");
    EXPECT_FALSE(Kes(kol, DuzlemKur(Vec3(0, 1, 5), Vec3(0, 1, 0))));
    EXPECT_TRUE(eng::Log::Contains("BACAKK!!!"));
    EXPECT_FALSE(Kes(SceneObject::Create("Head"), DuzlemKur(Vec3(0, 1, 5), Vec3(0, 1, 0))));
    // An empty target is refused as well, even though the three points form a valid plane.
    EXPECT_FALSE(Kesilme::KesmeVoid(Vec3(0), Vec3(1, 0, 0), Vec3(0, 0, 1), {}));

    // A plane far above the head divides nothing.
    Ref<Transform> kafa = Bul("GovdeVeUzuv/UstGovde/Neck/Head");
    EXPECT_FALSE(Kes(kafa->gameObject(), DuzlemKur(Vec3(0, 50, 0), Vec3(0, 1, 0))));
    EXPECT_TRUE(rk()->YasiyorMu);
    // The carrier would have been renamed by a successful cut, so its old name shows that nothing
    // was severed.
    EXPECT_EQ(kafa->GetChild(1)->gameObject()->name(), "HeadTop");
}

// Near the world origin a real piece looks like the slicer's "no cut" placeholder.
class OrijindekiDusman : public KesilmeTest {
protected:
    void SetUp() override {
        // Has to be set before the base SetUp, which places the floor, camera and enemy from it.
        // Lowering the feet by 1.2 brings the upper arm close to the world origin.
        dusmanAyak = Vec3(0.0f, -1.2f, 0.0f);
        KesilmeTest::SetUp();
    }
};

TEST_F(OrijindekiDusman, APartWithinOneUnitOfTheOriginCannotBeSevered) {
    Ref<Transform> kol = Bul("GovdeVeUzuv/UstGovde/LeftShoulder/LeftArm");
    Ref<Transform> kolMesh = kol->GetChild(0);
    // The test means something only if the arm really is within one unit of the origin, so this is
    // checked before the cut.
    ASSERT_LT(glm::length(kolMesh->position()), 1.0f);
    EXPECT_FALSE(Kes(kol->gameObject(), DuzlemKur(MeshMerkezi(kolMesh), Vec3(0, 1, 0))));

    int parcalar = 0;
    for (Transform* c : kol->children()) {
        if (c->gameObject()->name().rfind("sol_kol_ust_kesim", 0) == 0) ++parcalar;
    }
    EXPECT_EQ(parcalar, 1) << "the mesh was divided and the new piece stays on the bone";
    // The forearm is still the bone's second child under its own name, so it was not used to carry
    // a piece away.
    EXPECT_EQ(kol->GetChild(1)->gameObject()->name(), "LeftForeArm");
    EXPECT_TRUE(rk()->YasiyorMu);
}

}  // namespace
