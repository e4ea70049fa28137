/*
 * Sends the camera through small levels of stops and checks how CamJumpKontrol and CamJump work
 * together. CamYeniPosGecDirekt picks the next stop, CamJump carries the camera there and raises
 * ziplandi once it is near, and the controller then advances past an empty stop or sets off the
 * gang standing at it. The index sira tells which stop is the goal, and tests wait on it, on
 * ziplandi, or on both through StageLevel's Arrive. Time scale is global, so it matters at which
 * point of that sequence a test changes it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "StageLevel.hpp"
#include "platform/log/Log.hpp"
#include "platform/physics/Body.hpp"
#include "platform/scene/SceneApi.hpp"

namespace {

using eng::Vec3;
using stagetest::StageLevel;
using stagetest::StopSpec;

const std::vector<Vec3> kUcAdam = {{-1.5f, 0.0f, 26.0f}, {1.5f, 0.0f, 27.0f}};

TEST(StageJump, StopsWithoutAGangArePassedOnArrivalOneAfterTheOther) {
    StageLevel l({{{0.0f, 2.4f, 0.0f}},
                  {{0.0f, 2.4f, 8.0f}},
                  {{0.0f, 2.4f, 14.0f}},
                  {{0.0f, 2.4f, 20.0f}, kUcAdam}});
    EXPECT_EQ(l.Kamera(), Vec3(0.0f, 2.4f, 0.0f));  // put on stop 0 on the first frame
    l.kontrol().CamYeniPosGecDirekt();
    // Each empty stop hands over in the step that finds the camera arrived.
    for (int sira = 1; sira <= 2; ++sira) {
        // Waits on ziplandi alone: at an empty stop sira has already moved on when the arrival
        // becomes visible, so Arrive(sira), which asks for both at once, would not be met.
        ASSERT_TRUE(l.host.RunUntil([&] { return l.jump().ziplandi; }, 600)) << sira;
        EXPECT_EQ(l.kontrol().sira, sira + 1) << sira;
        l.host.RunFrames(1);
        EXPECT_FALSE(l.jump().ziplandi);  // the next stop is further than 3 away
    }
    ASSERT_TRUE(l.Arrive(3));
    l.host.RunSeconds(0.5);
    EXPECT_EQ(l.kontrol().sira, 3);  // a gang stop holds the camera
    EXPECT_EQ(l.kontrol().ulasilanDurak, 3);
}

TEST(StageJump, ArcOnlyFromAJumpPadAndOnTheGameClock) {
    struct Case {
        bool leaveTagged, targetTagged;
        float scale;
    };
    // Leaving a tagged stop gives the arc, arriving at one does not; the third case repeats the
    // first at half speed.
    for (const Case c :
         {Case{true, false, 1.0f}, Case{false, true, 1.0f}, Case{true, false, 0.5f}}) {
        StageLevel l({{{0.0f, 2.4f, 0.0f}, {}, c.leaveTagged},
                      {{0.0f, 2.4f, 16.0f}, {}, c.targetTagged},
                      {{0.0f, 2.4f, 40.0f}, kUcAdam}});
        l.kontrol().CamYeniPosGecDirekt();
        // Set after the advance, because advancing puts the clock back to normal speed.
        eng::Time::SetTimeScale(c.scale);
        eng::Time::SetFixedDeltaTime(0.02f * c.scale);
        float enYuksek = 0.0f;
        double tepeZamani = 0.0;
        // unscaledTime ignores the time scale, so the peak is timed in real seconds: about 0.5 s
        // at scale 1 and 1.0 s at scale 0.5, with the tolerance widened alike.
        const double baslangic = l.host.engine().clocks().unscaledTime;
        l.host.RunUntil(
            [&] {
                if (l.Kamera().y > enYuksek) {
                    enYuksek = l.Kamera().y;
                    tepeZamani = l.host.engine().clocks().unscaledTime - baslangic;
                }
                return l.kontrol().sira == 2;
            },
            900);
        if (c.leaveTagged) {
            EXPECT_GT(enYuksek, 2.4f + 5.0f) << "an arc over the gap";
            // The top of the arc comes about halfway through its second of game time.
            EXPECT_NEAR(tepeZamani, 0.5 / c.scale, 0.2 / c.scale) << c.scale;
        } else {
            EXPECT_LT(enYuksek, 2.5f) << "a straight approach";
        }
    }
}

TEST(StageJump, EveryAdvanceRestoresNormalTime) {
    StageLevel l({{{0.0f, 2.4f, 0.0f}}, {{0.0f, 2.4f, 10.0f}}, {{0.0f, 2.4f, 30.0f}, kUcAdam}});
    // The second round advances again without waiting for an arrival. The step of 0.006 is 0.02 *
    // 0.3, the one that goes with that scale.
    for (int i = 0; i < 2; ++i) {
        eng::Time::SetTimeScale(0.3f);
        eng::Time::SetFixedDeltaTime(0.006f);
        l.kontrol().CamYeniPosGecDirekt();
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
        EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), 0.02f);
    }
}

TEST(StageJump, AGangStopSinksToItsHeightWhileItsEnemiesStay) {
    StageLevel l({{{0.0f, 2.4f, 0.0f}}, {{0.0f, 7.0f, 20.0f}, kUcAdam}});
    // A child would normally sink along with its stop, so this box shows that children are held at
    // their world positions. No frame runs after the advance, which keeps physics out of the
    // comparison.
    eng::Ref<eng::SceneObject> kutu = eng::SceneObject::Create("kutu", l.stops[1]->transform());
    kutu->transform()->SetPosition({3.0f, 0.5f, 21.0f});
    std::vector<Vec3> once;
    for (const auto& e : l.enemies)
        once.push_back(e->transform()->position());
    l.kontrol().CamYeniPosGecDirekt();
    EXPECT_NEAR(l.stops[1]->transform()->position().y, l.kontrol().yukseklik, 1e-4f);
    EXPECT_NEAR(glm::length(kutu->transform()->position() - Vec3(3.0f, 0.5f, 21.0f)), 0.0f, 1e-4f);
    for (std::size_t i = 0; i < once.size(); ++i) {
        EXPECT_NEAR(glm::length(l.enemies[i]->transform()->position() - once[i]), 0.0f, 1e-4f);
    }
}

TEST(StageJump, ArrivingSetsTheGangOffOnceAndAimsAtIt) {
    StageLevel l({{{0.0f, 2.4f, 0.0f}}, {{0.0f, 2.4f, 20.0f}, kUcAdam}});
    eng::Ref<eng::SceneObject> varil = eng::SceneObject::Create("Varil");
    l.gangs[1]->varil = varil;
    l.host.RunFrames(1);
    l.kontrol().CamYeniPosGecDirekt();
    ASSERT_TRUE(l.Arrive(1));
    l.host.RunFrames(1);
    EXPECT_EQ(varil->tag(), "Varil");  // armed when the gang was set off
    EXPECT_EQ(l.rig.bakma->targetList, l.gangs[1]->dusmanlar);
    EXPECT_TRUE(l.rig.bakma->m_Target);
    EXPECT_TRUE(l.rig.kameraHareket->yakinCekim);
    // Staying at the stop does not set it off again.
    varil->SetTag("Untagged");
    // Setting the gang off a second time would put the tag back to "Varil" during this wait.
    l.host.RunSeconds(1.0);
    EXPECT_EQ(varil->tag(), "Untagged");
    for (std::size_t i = 0; i < l.enemies.size(); ++i) {
        EXPECT_TRUE(l.enemies[i]->GetComponent<game::RagdolKontrol>()->hareket) << i;
    }
}

TEST(StageJump, AClearedStageMovesOnAndTheFinishStopsIt) {
    StageLevel l({{{0.0f, 2.4f, 0.0f}},
                  {{0.0f, 2.4f, 20.0f}, {{0.0f, 0.0f, 26.0f}}},
                  {{0.0f, 2.4f, 40.0f}},
                  {{0.0f, 2.4f, 60.0f}}});
    l.kontrol().CamYeniPosGecDirekt();
    ASSERT_TRUE(l.Arrive(1));
    l.kontrol().SonPosaGecildiVoid(true);  // the finish was entered: no more advances
    l.enemies[0]->GetComponent<game::RagdolKontrol>()->DusmanOlum(false);
    l.host.RunSeconds(1.0);
    EXPECT_EQ(l.kontrol().sira, 1);
    // Lowering the flag is enough: no further enemy dies, yet the cleared stage now advances, and
    // the empty stop 2 is passed on the way to stop 3.
    l.kontrol().sonPosaGecildi = false;
    ASSERT_TRUE(l.Arrive(3, 900));
    l.kontrol().CamYeniPosGecDirekt();  // past the last stop: nothing
    EXPECT_EQ(l.kontrol().sira, 3);
}

TEST(StageJump, BadStopListsAreSkippedWithALogLine) {
    {
        // The inner block ends this level's life before the next one is built. With no stops the
        // index stays at 0 and advancing does nothing.
        StageLevel bos({});
        EXPECT_TRUE(eng::Log::Contains("no start stop"));
        bos.kontrol().CamYeniPosGecDirekt();
        bos.host.RunFrames(5);
        EXPECT_EQ(bos.kontrol().sira, 0);
    }
    eng::Log::ClearCaptured();
    StageLevel l({{{0.0f, 2.4f, 0.0f}}, {{0.0f, 2.4f, 10.0f}}, {{0.0f, 2.4f, 20.0f}}});
    eng::Destroy(l.stops[1]);
    l.host.RunFrames(1);
    l.kontrol().CamYeniPosGecDirekt();
    EXPECT_TRUE(eng::Log::Contains("stop 1 is missing, skipped"));
    EXPECT_EQ(l.kontrol().sira, 2);
    EXPECT_EQ(l.jump().ikincilPos, l.stops[2]->transform());
}

}  // namespace
