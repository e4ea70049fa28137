#include <gtest/gtest.h>

#include "EnemyScene.hpp"
#include "cutting/Kesilme.hpp"
#include "effects/RenkSoluk.hpp"
#include "enemies/DusmanCetesi.hpp"
#include "levels/LevelGosterge.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/ConstantForce.hpp"

namespace {

using enemytest::EnemyScene;
using game::DusmanCetesi;
using game::RagdolKontrol;

// Two enemies in a gang on its stop, and the level progress bar.
struct GangScene : EnemyScene {
    eng::Ref<DusmanCetesi> gang;
    eng::Ref<game::LevelGosterge> bar;

    GangScene() : EnemyScene({eng::Vec3(-1.5f, 0.0f, 4.0f), eng::Vec3(1.5f, 0.0f, 4.0f)}) {
        eng::Ref<eng::SceneObject> stop = eng::SceneObject::Create("Durak");
        stop->transform()->SetPosition({0.0f, 1.8f, -6.0f});
        gang = stop->AddComponent<DusmanCetesi>();
        gang->dusmanlar->assign(enemies.begin(), enemies.end());
        bar = eng::SceneObject::Create("LevelGosterge")->AddComponent<game::LevelGosterge>();
        host.RunFrames(2);
    }
    bool InGang(std::size_t i) const {
        return enemies[i]->transform()->parent() == gang->transform();
    }
    bool Listed(std::size_t i) const {
        for (const auto& e : *gang->dusmanlar) {
            if (e == enemies[i]) return true;
        }
        return false;
    }
};

TEST(EnemyDeath, SecondDeathChangesNothing) {
    GangScene s;
    eng::Ref<RagdolKontrol> rk = s.Rk(0);
    rk->hareket = true;
    rk->DusmanOlum(false);
    rk->DusmanOlum(false);
    s.host.RunFrames(1);
    EXPECT_EQ(s.bar->gecilmisAsamaAdet, 1);
    EXPECT_FALSE(rk->YasiyorMu);
    EXPECT_FALSE(rk->hareket);
    EXPECT_EQ(s.enemies[0]->tag(), "Untagged");
    for (const auto& c : s.enemies[0]->GetComponentsInChildren<eng::Collider>()) {
        EXPECT_EQ(c->gameObject()->tag(), "Untagged") << c->gameObject()->name();
    }
    EXPECT_EQ(s.enemies[0]->GetComponentsInChildren<game::RenkSoluk>().size(), 1u);
    EXPECT_EQ(s.enemies[1]->tag(), "Rakip");
}

TEST(EnemyDeath, FallDeathLeavesTheGangAtOnce) {
    GangScene s;
    ASSERT_TRUE(s.InGang(0));
    s.Rk(0)->DusmanOlum(false);
    EXPECT_FALSE(s.InGang(0));
    EXPECT_TRUE(s.Listed(0));  // the list lets go a moment later
    s.host.RunSeconds(0.1);
    EXPECT_FALSE(s.Listed(0));
    EXPECT_TRUE(s.Listed(1));
    s.host.RunSeconds(0.45);
    EXPECT_FALSE(s.enemies[0]->GetComponent<RagdolKontrol>());
    EXPECT_TRUE(s.enemies[0]->GetComponent<eng::Body>());  // the ragdoll itself stays
}

TEST(EnemyDeath, BlastVictimStaysInTheGangForAMoment) {
    GangScene s;
    s.Rk(0)->DusmanOlum(false);
    s.host.RunSeconds(0.1);
    ASSERT_EQ(s.gang->dusmanlar->size(), 1u);

    s.Rk(1)->DusmanOlum(true);
    s.host.RunSeconds(0.8);
    EXPECT_TRUE(s.InGang(1));
    EXPECT_TRUE(s.enemies[1]->GetComponent<RagdolKontrol>());
    s.host.RunSeconds(0.15);  // past 0.9 s: detached; the last one stays listed 0.15 s more
    EXPECT_FALSE(s.InGang(1));
    EXPECT_TRUE(s.Listed(1));
    s.host.RunSeconds(0.2);
    EXPECT_FALSE(s.Listed(1));
    EXPECT_FALSE(s.enemies[1]->GetComponent<RagdolKontrol>());
}

TEST(EnemyDeath, SeveringDeathCountsAndLetsGo) {
    GangScene s;
    eng::Ref<RagdolKontrol> rk = s.Rk(0);
    rk->hareket = true;
    rk->YasiyorMu = false;  // the severing cut clears it first
    rk->DusmanOlum2();
    EXPECT_FALSE(s.InGang(0));
    EXPECT_FALSE(rk->hareket);
    EXPECT_EQ(s.enemies[0]->tag(), "Untagged");
    rk->DusmanOlum2();  // a second part of it cut in the same stroke
    s.host.RunSeconds(0.55);
    EXPECT_EQ(s.bar->gecilmisAsamaAdet, 1);
    EXPECT_FALSE(s.Listed(0));
    EXPECT_FALSE(s.enemies[0]->GetComponent<RagdolKontrol>());
}

TEST(EnemyDeath, ReleaseFadesOnceAndPullsDown) {
    EnemyScene s;
    s.host.RunFrames(1);
    s.Rk()->EklemBosalt();
    s.Rk()->EklemBosalt();
    EXPECT_EQ(s.enemies[0]->GetComponents<game::RenkSoluk>().size(), 1u);
    EXPECT_EQ(s.enemies[0]->GetComponentInChildren<eng::ConstantForce>()->force(),
              eng::Vec3(0.0f, -100.0f, 0.0f));
}

TEST(EnemyDeath, TorqueOnlyReachesTheLiving) {
    EnemyScene s;
    s.host.RunFrames(1);
    eng::Ref<RagdolKontrol> rk = s.Rk();
    rk->KuvvetCarp(100.0f);
    EXPECT_EQ(rk->cf->torque(), eng::Vec3(100.0f, 0.0f, 0.0f));
    rk->DusmanOlum(false);
    rk->KuvvetCarp(0.0f);
    EXPECT_EQ(rk->cf->torque(), eng::Vec3(100.0f, 0.0f, 0.0f));
}

}  // namespace

struct RestCase {
    std::uint64_t seed;  // which leg steps first
    int walkedFrames;    // killed standing, or at some point of its stride
};

class RagdollRestTest : public ::testing::TestWithParam<RestCase> {};

// A killed enemy's ragdoll falls asleep within a few seconds of lying still, a push wakes it,
// and it sleeps again once it lies still once more.
TEST_P(RagdollRestTest, AKilledEnemyFallsAsleepOnceItLiesStill) {
    EnemyScene s({eng::Vec3(0.0f, 0.0f, 4.0f)}, GetParam().seed);
    if (GetParam().walkedFrames > 0) {
        s.Rk(0)->GecikmeliCanlan();
        s.host.RunFrames(GetParam().walkedFrames);
    }
    s.host.RunFrames(2);
    const auto bodies = s.enemies[0]->GetComponentsInChildren<eng::Body>();
    ASSERT_GT(bodies.size(), 5u);
    auto allAsleep = [&] {
        for (const auto& b : bodies) {
            if (!b->IsSleeping()) return false;
        }
        return true;
    };
    EXPECT_FALSE(allAsleep());
    s.Rk(0)->DusmanOlum(false);
    ASSERT_TRUE(s.host.RunUntil(allAsleep, 6 * 60));

    s.enemies[0]->GetComponent<eng::Body>()->SetVelocity({0.0f, 2.0f, 1.0f});
    s.host.RunFrames(3);
    EXPECT_FALSE(allAsleep());
    EXPECT_TRUE(s.host.RunUntil(allAsleep, 6 * 60));
}

INSTANTIATE_TEST_SUITE_P(EnemyDeath, RagdollRestTest,
                         ::testing::Values(RestCase{1, 0}, RestCase{4, 120}, RestCase{7, 210}));

// What is left of an enemy cut apart at the waist while walking in its gang (hips, legs, the
// lower torso) falls asleep once it lies on the roof with its upper half beside it, long before
// the cut-off pieces go; a hit still wakes it.
TEST(EnemyDeath, TheRemainsOfAnEnemyCutApartFallAsleep) {
    GangScene s;
    s.Rk(0)->GecikmeliCanlan();
    s.host.RunFrames(120);
    eng::Ref<eng::Transform> torso = s.enemies[0]->transform()->Find("GovdeVeUzuv");
    eng::Ref<eng::Transform> arm =
        s.enemies[0]->transform()->Find("GovdeVeUzuv/UstGovde/LeftShoulder/LeftArm");
    ASSERT_TRUE(torso && arm);
    // A level cut across the torso, between the hips and the shoulders.
    const eng::Vec3 p(torso->position().x, 0.5f * (torso->position().y + arm->position().y),
                      torso->position().z);
    ASSERT_TRUE(game::Kesilme::KesmeVoid(p, p + eng::Vec3(0.0f, 0.0f, 1.0f),
                                         p + eng::Vec3(1.0f, 0.0f, 0.0f), torso->gameObject()));
    s.host.RunFrames(1);
    const auto remains = s.enemies[0]->GetComponentsInChildren<eng::Body>();
    ASSERT_GT(remains.size(), 3u);
    auto allAsleep = [&] {
        for (const auto& b : remains) {
            if (b && !b->IsSleeping()) return false;
        }
        return true;
    };
    EXPECT_FALSE(allAsleep());
    ASSERT_TRUE(s.host.RunUntil(allAsleep, 7 * 60));  // the severed pieces go after 10 s

    s.enemies[0]->GetComponent<eng::Body>()->SetVelocity({0.0f, 2.0f, 1.0f});
    s.host.RunFrames(3);
    EXPECT_FALSE(allAsleep());
    EXPECT_TRUE(s.host.RunUntil(allAsleep, 2 * 60));
}
