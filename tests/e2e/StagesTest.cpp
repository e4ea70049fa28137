/*
 * Plays the multi-stop stage scene headless in three ways: with a bot from start to win, with one
 * tap from the ready state, and with nobody at the controls so that the enemies win. The fixture
 * builds the scene inside the host's load callback and keeps its handles, which the tests use to
 * read the flow's phase and the camera's stop.
 */
#include <gtest/gtest.h>

#include "camera/CamJump.hpp"
#include "camera/CamJumpKontrol.hpp"
#include "content/bot/AutoplayRun.hpp"
#include "content/scenes/StageFlow.hpp"
#include "content/scenes/StagesScene.hpp"
#include "enemies/CamOlumTrig.hpp"
#include "enemies/RagdolKontrol.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/scene/Transform.hpp"

namespace {

using content::StageFlow;
using content::StagesScene;

struct Stages {
    eng::HeadlessHost host{1.0 / 60.0};
    StagesScene s;
    eng::Ref<content::AutoplayBot> bot;

    Stages(bool tap, bool withBot) {
        host.LoadScene([&] {
            s = content::BuildStagesScene({.waitForTap = tap});
            if (withBot) bot = content::AddAutoplayBot({});
        });
    }
    game::CamJumpKontrol& kontrol() { return *s.rig.kontrol; }
};

TEST(Stages, TheBotPlaysFromTheFirstStopToTheLast) {
    Stages st(false, true);
    // The limit is in frames: 120 * 60 steps of 1/60 s give the bot two minutes of game time.
    ASSERT_TRUE(st.host.RunUntil([&] { return st.bot->finished(); }, 120 * 60));
    const content::AutoplayStats stats = st.bot->Stats();
    EXPECT_EQ(stats.state, "won");
    EXPECT_EQ(stats.stop, StagesScene::kLast);
    EXPECT_EQ(stats.stops, StagesScene::kStopCount);
    EXPECT_EQ(stats.enemies_killed, static_cast<int>(st.s.enemies.size()));
    // Stops count from zero, so the last of seven is number 6.
    EXPECT_NE(stats.ToJson().find("\"stop\":6,\"stops\":7"), std::string::npos) << stats.ToJson();
    EXPECT_EQ(st.s.flow->phase(), StageFlow::Phase::Won);
}

TEST(Stages, TheWindowRunWaitsForATap) {
    Stages st(true, false);
    st.host.RunSeconds(2.0);
    EXPECT_EQ(st.kontrol().sira, 0);
    EXPECT_EQ(st.s.flow->phase(), StageFlow::Phase::Ready);
    // Press and release share one point and fall in separate frames, which makes a tap and not a
    // swipe.
    st.host.input().PressAt({270.0f, 600.0f});
    st.host.input().NextFrame();
    st.host.input().ReleaseAt({270.0f, 600.0f});
    st.host.input().NextFrame();
    st.host.RunFrames(2);
    EXPECT_EQ(st.s.flow->phase(), StageFlow::Phase::Playing);
    EXPECT_EQ(st.kontrol().sira, 1);
    // Over the jump pad and on to the first gang.
    EXPECT_TRUE(
        st.host.RunUntil([&] { return st.kontrol().ulasilanDurak == StagesScene::kGang1; }, 600));
}

TEST(Stages, OneContinueThenTheNextLossIsFinal) {
    Stages st(false, false);
    game::CamOlumTrig* trig = nullptr;
    // Nobody fights back, so waiting is enough to lose. The trigger is fetched inside the
    // predicate and kept for the checks after the continue.
    ASSERT_TRUE(st.host.RunUntil(
        [&] {
            trig = game::CamOlumTrig::ct.get();
            return trig != nullptr && trig->oldu;
        },
        60 * 60));
    st.host.RunFrames(2);
    ASSERT_EQ(st.s.flow->phase(), StageFlow::Phase::Lost);
    EXPECT_TRUE(st.s.flow->losePanel->activeSelf());
    st.s.flow->Continue();
    EXPECT_FALSE(trig->oldu);
    // Every enemy of the first gang died; the camera moves on to the second.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(st.s.enemies[i]->GetComponent<game::RagdolKontrol>() &&
                     st.s.enemies[i]->GetComponent<game::RagdolKontrol>()->YasiyorMu)
            << i;
    }
    // The same trigger must fire a second time, which works only because the continue cleared its
    // flag.
    ASSERT_TRUE(st.host.RunUntil([&] { return trig->oldu; }, 60 * 60));
    st.host.RunFrames(2);
    // The first loss stopped at Lost with a panel to continue from; this one goes to Falling and
    // the camera's jump component is switched off.
    EXPECT_EQ(st.s.flow->phase(), StageFlow::Phase::Falling);
    EXPECT_GE(st.kontrol().ulasilanDurak, StagesScene::kGang2);
    EXPECT_FALSE(st.s.rig.camJump->enabled());
}

}  // namespace
