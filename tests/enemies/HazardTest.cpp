/*
 * Puts enemies next to the things that protect or kill them and checks who dies and how many
 * deaths the level counter records. Two fixtures build on one another: the first reloads the scene
 * with armoured enemies plus the camera and level components, and the second adds armed barrels.
 * Tests then call component methods directly, run frames so that destruction and physics take
 * effect, and look at handles, which turn false once their object is destroyed. Missing pieces are
 * checked through the captured log, cleared beforehand.
 */
#include <gtest/gtest.h>

#include "EnemyScene.hpp"
#include "camera/BakmaKodu.hpp"
#include "content/enemy/ArmourPieces.hpp"
#include "content/props/BarrelPrefab.hpp"
#include "enemies/DusmanCetesi.hpp"
#include "enemies/DusmeKontrol.hpp"
#include "enemies/VarilBomba.hpp"
#include "enemies/Zirh.hpp"
#include "enemies/Zirhlar.hpp"
#include "levels/LevelGosterge.hpp"
#include "platform/log/Log.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/SceneApi.hpp"

namespace {

using eng::Ref;
using eng::SceneObject;
using eng::Vec3;

// Enemies from a template with the given armour chances.
struct ArmouredScene : enemytest::EnemyScene {
    // The base gets no feet, so its own scene adds nothing to the enemy list and the indices here
    // match feet. It also seeds the random source before the armour is drawn, which keeps the 50
    // percent case repeatable.
    ArmouredScene(content::EnemyArmour armour, std::vector<Vec3> feet, std::uint64_t seed = 1)
        : EnemyScene({}, seed) {
        host.LoadScene([&] {
            content::BuildTestRoof(Vec3(0.0f), Vec3(30.0f, 1.0f, 40.0f));
            camera = SceneObject::Create("Main Camera");
            camera->SetTag(eng::Camera::kMainCameraTag);
            camera->transform()->SetPosition({0.0f, 1.8f, -6.0f});
            camera->AddComponent<eng::Camera>();
            camera->AddComponent<game::BakmaKodu>();
            SceneObject::Create("LevelGosterge")->AddComponent<game::LevelGosterge>();
            const eng::Prefab prefab = content::EnemyPrefab(armour);
            for (Vec3 f : feet) {
                enemies.push_back(
                    eng::Instantiate(prefab, f + Vec3(0.0f, content::kEnemyPelvisHeight, 0.0f),
                                     eng::math::Euler(0.0f, 180.0f, 0.0f)));
            }
        });
        host.RunFrames(1);
    }
    game::Zirhlar& Z(std::size_t i) { return *enemies[i]->GetComponent<game::Zirhlar>(); }
    int Counted() { return game::LevelGosterge::lg->gecilmisAsamaAdet; }
};

// Spaces n enemies 1.5 apart from x = -6 at z = 6; eight of them end at x = 4.5.
std::vector<Vec3> Row(int n) {
    std::vector<Vec3> feet;
    for (int i = 0; i < n; ++i)
        feet.push_back({-6.0f + 1.5f * static_cast<float>(i), 0.0f, 6.0f});
    return feet;
}

TEST(Armour, NoneAtZeroAllSixAtHundredAndPairsAlwaysTogether) {
    {
        ArmouredScene s({0, 0, 0, 0}, Row(4));
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_TRUE(s.Z(i).acikZirhlar.empty()) << i;
        EXPECT_EQ(s.enemies[0]->transform()->Find("GovdeVeUzuv/UstGovde/Neck/Head")->tag(),
                  "VucutRigid");
    }
    {
        ArmouredScene s({100, 100, 100, 100}, Row(2));
        game::Zirhlar& z = s.Z(0);
        ASSERT_EQ(z.acikZirhlar.size(), 6u);
        const Ref<SceneObject> sira[] = {z.kafaZirh,    z.gogusZirh,    z.sagOmuzZirh,
                                         z.solOmuzZirh, z.sagBacakZirh, z.solBacakZirh};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(z.acikZirhlar[static_cast<std::size_t>(i)], sira[i]) << i;
            EXPECT_TRUE(sira[i]->activeSelf());
            // Two levels below the part it covers, which now carries the armoured tag.
            const Ref<SceneObject> parca = sira[i]->GetComponent<game::Zirh>()->zirhParent;
            EXPECT_EQ(sira[i]->transform()->parent()->parent(), parca->transform()) << i;
            EXPECT_EQ(parca->tag(), "Zirh") << i;
        }
        z.ZirhlariKapa();
        for (const Ref<SceneObject>& p : sira) {
            EXPECT_FALSE(p->activeSelf());
            EXPECT_EQ(p->GetComponent<game::Zirh>()->zirhParent->tag(), "VucutRigid");
        }
    }
    // If the two pieces of a pair were drawn separately, even chances would split a pair about
    // half the time. Over 8 enemies with 2 pairs, 16 matches in a row would then have a chance of
    // 1 in 65536, so separate draws would almost surely fail here.
    ArmouredScene s({50, 50, 50, 50}, Row(8));
    for (std::size_t i = 0; i < 8; ++i) {
        game::Zirhlar& z = s.Z(i);
        EXPECT_EQ(z.sagOmuzZirh->activeSelf(), z.solOmuzZirh->activeSelf()) << i;
        EXPECT_EQ(z.sagBacakZirh->activeSelf(), z.solBacakZirh->activeSelf()) << i;
    }
}

TEST(Armour, AShatteredPieceFallsApartAndVanishes) {
    ArmouredScene s({100, 0, 0, 0}, Row(1));
    const Ref<SceneObject> kask = s.Z(0).kafaZirh;
    // Copied now, because the piece is gone by the time the fragments are measured against it.
    const Vec3 yer = kask->transform()->position();
    kask->GetComponent<game::Zirh>()->ZirhiParcala();
    s.host.RunFrames(1);
    EXPECT_FALSE(kask);
    std::vector<Ref<SceneObject>> parcalar;
    for (const Ref<eng::Body>& b : eng::FindObjectsOfType<eng::Body>()) {
        if (b->gameObject()->name() == "ZirhParcasi") parcalar.push_back(b->gameObject());
    }
    ASSERT_GE(parcalar.size(), 4u);
    s.host.RunSeconds(1.0);
    float yayilma = 0.0f;
    for (const Ref<SceneObject>& p : parcalar) {
        yayilma = std::max(yayilma, glm::length(p->transform()->position() - yer));
    }
    EXPECT_GT(yayilma, 0.3f);
    // With the second already run, about 5.2 s have passed since the shattering; the fragments
    // must outlast the first check and be gone by this one.
    s.host.RunSeconds(4.2);
    for (const Ref<SceneObject>& p : parcalar)
        EXPECT_FALSE(p);
}

TEST(Armour, AMissingTemplateOrPieceIsLoggedAndTheRestGoesOn) {
    ArmouredScene s({0, 0, 0, 0}, Row(1));
    game::Zirhlar& z = s.Z(0);
    eng::Log::ClearCaptured();
    const Ref<SceneObject> gogus = z.gogusZirh;
    const Ref<SceneObject> ust = gogus->GetComponent<game::Zirh>()->zirhParent;
    gogus->GetComponent<game::Zirh>()->parcaliSablon = {};
    gogus->GetComponent<game::Zirh>()->ZirhiParcala();
    s.host.RunFrames(1);
    EXPECT_FALSE(gogus);
    EXPECT_TRUE(eng::Log::Contains("no shattered template"));
    z.kafaZirh = nullptr;
    // A chance of 100 makes the empty slot count as wanted, so the log line below does not depend
    // on the draw.
    z.kafaZirhOrani = 100;
    z.ZirhlariAyarla();
    EXPECT_TRUE(eng::Log::Contains("an armour piece is missing"));
    EXPECT_TRUE(ust);
}

// A barrel on the roof among enemies, armed as its gang would arm it.
struct BarrelScene : ArmouredScene {
    std::vector<Ref<SceneObject>> barrels;
    // Barrels are added after the base has loaded the scene and run its frame; with no gang here
    // to set the tag, the constructor does it.
    explicit BarrelScene(std::vector<Vec3> barrelsAt, std::vector<Vec3> feet)
        : ArmouredScene({}, std::move(feet)) {
        for (Vec3 at : barrelsAt) {
            barrels.push_back(eng::Instantiate(content::BarrelPrefab(), at, eng::kIdentity));
            barrels.back()->SetTag("Varil");
        }
        host.RunFrames(1);
    }
    game::VarilBomba& V(std::size_t i) { return *barrels[i]->GetComponent<game::VarilBomba>(); }
    int Effects() {
        int n = 0;
        for (const Ref<eng::Transform>& t : eng::FindObjectsOfType<eng::Transform>()) {
            if (t->gameObject()->name() == "PatlamaEfekti") ++n;
        }
        return n;
    }
};

// The barrel stands at z = 6. Two enemies are 1.2 and about 1.8 away and must die; the third is 10
// away and must live. The crate sits 2 further along +z, so a push away from the blast shows as
// positive z velocity.
TEST(Barrel, BlastPushesEveryBodyKillsTheEnemiesInRangeAndTurnsTheCamera) {
    BarrelScene s({{0.0f, 0.0f, 6.0f}},
                  {{-1.2f, 0.0f, 6.0f}, {1.5f, 0.0f, 7.0f}, {0.0f, 0.0f, 16.0f}});
    Ref<SceneObject> kutu = SceneObject::Create("kutu");
    kutu->transform()->SetPosition({0.0f, 0.5f, 8.0f});
    kutu->AddComponent<eng::BoxCollider>();
    Ref<eng::Body> kutuGovde = kutu->AddComponent<eng::Body>();
    s.host.RunFrames(2);
    const Vec3 merkez = s.barrels[0]->transform()->position();
    game::VarilBomba& varil = s.V(0);
    varil.Patlat();
    varil.Patlat();  // hit twice in the same step
    EXPECT_EQ(s.Effects(), 1);
    EXPECT_TRUE(game::BakmaKodu::bakma->varileBak);
    EXPECT_EQ(game::BakmaKodu::bakma->varil, merkez);
    s.host.RunFrames(2);
    EXPECT_FALSE(s.barrels[0]);
    EXPECT_GT(glm::dot(kutuGovde->velocity(), Vec3(0.0f, 0.0f, 1.0f)), 0.5f);  // pushed away
    EXPECT_FALSE(s.Rk(0)->YasiyorMu);
    EXPECT_FALSE(s.Rk(1)->YasiyorMu);
    EXPECT_TRUE(s.Rk(2)->YasiyorMu);  // beyond the radius
    EXPECT_EQ(s.Counted(), 2);
    s.host.RunSeconds(3.1);
    EXPECT_EQ(s.Effects(), 0);
}

// The enemy is about 0.94 from both barrels, and the blasts go off with no frame between them, so
// the second one meets an enemy already killed by the first.
TEST(Barrel, AnEnemyInTwoBlastsDiesOnce) {
    BarrelScene s({{-0.8f, 0.0f, 6.0f}, {0.8f, 0.0f, 6.0f}}, {{0.0f, 0.0f, 6.5f}});
    s.V(0).Patlat();
    s.V(1).Patlat();
    s.host.RunSeconds(0.2);
    EXPECT_FALSE(s.Rk(0)->YasiyorMu);
    EXPECT_EQ(s.Counted(), 1);
}

TEST(Barrel, AMissingEffectIsLoggedAndTheBlastStillHappens) {
    BarrelScene s({{0.0f, 0.0f, 6.0f}}, {{0.8f, 0.0f, 6.0f}});
    game::VarilBomba& varil = s.V(0);
    varil.patlamaEfekti = {};
    eng::Log::ClearCaptured();
    varil.Patlat();
    EXPECT_TRUE(eng::Log::Contains("no explosion effect"));
    // Read with no frame run since the call, so the kill has to happen inside Patlat and not in a
    // later step.
    EXPECT_FALSE(s.Rk(0)->YasiyorMu);
}

TEST(FallZone, KillsTheLivingAndIgnoresTheDead) {
    ArmouredScene s({}, {{-2.0f, 0.0f, 4.0f}, {2.0f, 0.0f, 4.0f}});
    Ref<SceneObject> bolge = SceneObject::Create("Dusme");
    bolge->transform()->SetPosition({0.0f, -5.0f, 4.0f});
    Ref<eng::BoxCollider> kutu = bolge->AddComponent<eng::BoxCollider>();
    // Spans y from -6 to -4, well under the roof, so the enemies stay clear of it until they are
    // moved down.
    kutu->SetSize({20.0f, 2.0f, 20.0f});
    kutu->SetTrigger(true);
    bolge->AddComponent<game::DusmeKontrol>();
    // Killed in advance to bring the count to 1; after both drop into the zone it must read 2, not
    // 3.
    s.Rk(1)->DusmanOlum(false);
    s.host.RunFrames(1);
    ASSERT_EQ(s.Counted(), 1);
    for (const auto& e : s.enemies)
        e->transform()->SetPosition(e->transform()->position() - Vec3(0.0f, 5.5f, 0.0f));
    s.host.RunFrames(3);
    EXPECT_FALSE(s.Rk(0)->YasiyorMu);
    EXPECT_EQ(s.Counted(), 2);  // the dead one is not counted again
}

TEST(Gang, ForeignAndMissingEntriesAreDroppedWithALogLine) {
    enemytest::EnemyScene s;
    Ref<SceneObject> gidecek = SceneObject::Create("gidecek");
    eng::Destroy(gidecek);
    // The frame lets the destruction finish, so the list later receives a handle whose object is
    // gone.
    s.host.RunFrames(1);
    Ref<game::DusmanCetesi> gang = SceneObject::Create("Durak")->AddComponent<game::DusmanCetesi>();
    gang->dusmanlar->push_back(s.enemies[0]);
    gang->dusmanlar->push_back(SceneObject::Create("kutu"));
    gang->dusmanlar->push_back(gidecek);
    eng::Log::ClearCaptured();
    s.host.RunFrames(2);
    EXPECT_TRUE(eng::Log::Contains("'kutu' is not an enemy, dropped"));
    EXPECT_TRUE(eng::Log::Contains("a listed enemy is missing, dropped"));
    ASSERT_EQ(gang->dusmanlar->size(), 1u);
    // An enemy taken from the scene without dying leaves the list too.
    eng::Destroy(s.enemies[0]);
    s.host.RunFrames(1);
    // Prunes on request, so the test does not rely on when the gang would next look through its
    // list.
    gang->KayiplariAyikla();
    EXPECT_TRUE(gang->dusmanlar->empty());
    EXPECT_TRUE(eng::Log::Contains("left the scene without dying"));
}

}  // namespace
