/*
 * Checks how a gang component takes over the enemies in its list, sets them off together and drops
 * them from the list once they die. A test fills the list and sometimes a barrel slot by hand,
 * then runs a frame so the gang can do its start-up work before anything is checked or killed.
 * From there the gang is driven by direct calls or through an enemy's death, and the outcome is
 * read from the list, the tags and the enemies themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "EnemyScene.hpp"
#include "enemies/DusmanCetesi.hpp"

namespace {

using enemytest::EnemyScene;
using game::DusmanCetesi;

TEST(Gang, FirstFrameTurnsEnemiesInAndDisarmsTheBarrel) {
    EnemyScene s({eng::Vec3(-3.0f, 0.0f, 4.0f), eng::Vec3(3.0f, 0.0f, 4.0f)});
    eng::Ref<eng::SceneObject> stop = eng::SceneObject::Create("Durak");
    stop->transform()->SetPosition({0.0f, 2.5f, -2.0f});  // above the roof, like a camera stop
    eng::Ref<DusmanCetesi> gang = stop->AddComponent<DusmanCetesi>();
    gang->dusmanlar->assign(s.enemies.begin(), s.enemies.end());
    gang->varil = eng::SceneObject::Create("Varil");
    gang->varil->SetTag("Varil");
    s.host.RunFrames(1);

    EXPECT_EQ(gang->varil->tag(), "Untagged");
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(s.enemies[i]->transform()->parent(), stop->transform());
        eng::Vec3 toStop = stop->transform()->position() - s.Pos(i);
        toStop.y = 0.0f;
        const eng::Vec3 forward = s.enemies[i]->transform()->forward();
        // Enemies start out facing -z, so the one at x = -3 begins with a dot product of 6 /
        // sqrt(3 * 3 + 6 * 6) = 0.89 against the stop; passing 0.99, about 8 degrees, takes a real
        // turn.
        EXPECT_GT(glm::dot(glm::normalize(toStop), forward), 0.99f);
        EXPECT_LT(s.TorsoTilt(i), 5.0f);  // turned level, not tipped toward the high stop
    }
}

TEST(Gang, SettingOffWakesEveryoneWithinASecondAndArmsTheBarrel) {
    EnemyScene s(
        {eng::Vec3(-3.0f, 0.0f, 4.0f), eng::Vec3(0.0f, 0.0f, 5.0f), eng::Vec3(3.0f, 0.0f, 4.0f)});
    eng::Ref<DusmanCetesi> gang = eng::SceneObject::Create("Durak")->AddComponent<DusmanCetesi>();
    gang->dusmanlar->assign(s.enemies.begin(), s.enemies.end());
    gang->dusmanlar->push_back(eng::SceneObject::Create("bos"));  // no enemy component: skipped
    // Left without its tag here, so finding it right after the call below, with no frame run in
    // between, shows that the call sets the tag itself.
    gang->varil = eng::SceneObject::Create("Varil");
    s.host.RunFrames(1);

    gang->DusmanCetesiniHareketeGecir();
    EXPECT_EQ(gang->varil->tag(), "Varil");
    s.host.RunSeconds(1.05);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(s.Rk(i)->hareket) << i;
}

TEST(Gang, RemovingSomeoneNotListedOnlyWaits) {
    EnemyScene s;
    eng::Ref<DusmanCetesi> gang = eng::SceneObject::Create("Durak")->AddComponent<DusmanCetesi>();
    gang->dusmanlar->assign(s.enemies.begin(), s.enemies.end());
    s.host.RunFrames(1);
    gang->StartSequence(gang->AdamKaldir(eng::SceneObject::Create("yabanci")));
    s.host.RunSeconds(0.3);
    EXPECT_EQ(gang->dusmanlar->size(), 1u);
}

}  // namespace

namespace {

TEST(Gang, TheDeadLeaveTheListAfterAShortWaitOfGameTimeTheLastLater) {
    for (const float scale : {1.0f, 0.5f}) {
        EnemyScene s({eng::Vec3(-2.0f, 0.0f, 4.0f), eng::Vec3(2.0f, 0.0f, 4.0f)});
        eng::Ref<DusmanCetesi> gang =
            eng::SceneObject::Create("Durak")->AddComponent<DusmanCetesi>();
        gang->dusmanlar->assign(s.enemies.begin(), s.enemies.end());
        s.host.RunFrames(1);
        eng::Time::SetTimeScale(scale);
        eng::Time::SetFixedDeltaTime(0.02f * scale);
        // Game seconds until the enemy has left the list, measured frame by frame.
        auto Bekle = [&](std::size_t i) {
            const double bas = s.host.engine().clocks().gameTime;
            s.Rk(i)->DusmanOlum(false);
            s.host.RunUntil(
                [&] {
                    return std::find(gang->dusmanlar->begin(), gang->dusmanlar->end(),
                                     s.enemies[i]) == gang->dusmanlar->end();
                },
                120);
            return s.host.engine().clocks().gameTime - bas;
        };
        // The wait is measured frame by frame, so it may be off by one frame of game time: 1/60 s
        // at full speed, 1/120 s at half.
        const double frame = s.host.frameSeconds() * scale;
        EXPECT_NEAR(Bekle(0), DusmanCetesi::kAdamBekleme, frame + 1e-6) << scale;
        // Has to come second: with enemy 0 already gone, enemy 1 is the last in the list and gets
        // the other wait.
        EXPECT_NEAR(Bekle(1), DusmanCetesi::kSonAdamBekleme, frame + 1e-6) << scale;
        EXPECT_TRUE(gang->dusmanlar->empty());
    }
}

}  // namespace
