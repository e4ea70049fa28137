/*
 * Ends a roof round in two ways, without a window, and checks the message and the restart. One
 * test kills the whole gang and needs a tap, the other marks the player as caught and gives no
 * input. Both keep a reference to the first loop object and read its death as proof that the scene
 * was rebuilt.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/RoofScene.hpp"
#include "content/scenes/RoundLoop.hpp"
#include "enemies/CamOlumTrig.hpp"
#include "enemies/RagdolKontrol.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/ui/Text.hpp"

namespace {

struct RoundFixture {
    eng::HeadlessHost host{1.0 / 60.0};
    RoundFixture() {
        host.LoadScene([] {
            content::RoofSceneOptions o;
            o.wakeDelay = -1.0f;  // the gang stands still
            content::BuildRoofScene(o);
            content::RoundLoop::Add();
        });
        host.RunSeconds(0.5);
    }
    eng::Ref<content::RoundLoop> Loop() const {
        return eng::FindObjectOfType<content::RoundLoop>();
    }
    std::string Message() const { return Loop()->message->text; }
};

TEST(RoundLoop, ClearedRoofSaysSoAndRestartsOnATap) {
    RoundFixture f;
    EXPECT_EQ(f.Message(), "");
    eng::Ref<content::RoundLoop> first = f.Loop();
    for (const auto& rk : eng::FindObjectsOfType<game::RagdolKontrol>())
        rk->DusmanOlum(false);
    f.host.RunSeconds(0.2);
    EXPECT_EQ(f.Message().rfind("Roof cleared!", 0), 0u);
    // The first press comes about 0.2 s after the kills, the second about 1.4 s after them, so the
    // delay before taps count must lie between the two.
    f.host.input().PressAt({270.0f, 300.0f});  // too early: ignored
    f.host.input().NextFrame();
    f.host.input().Release();
    f.host.RunSeconds(0.2);
    EXPECT_TRUE(first);
    f.host.RunSeconds(1.0);
    f.host.input().PressAt({270.0f, 300.0f});
    f.host.RunFrames(2);
    EXPECT_FALSE(first);  // the roof was built anew
    ASSERT_TRUE(f.Loop());
    EXPECT_EQ(f.Message(), "");
    EXPECT_EQ(eng::FindObjectsOfType<game::RagdolKontrol>().size(),
              content::DefaultRoofEnemyFeet().size());
}

TEST(RoundLoop, CaughtPlayerRestartsByItself) {
    RoundFixture f;
    eng::Ref<content::RoundLoop> first = f.Loop();
    ASSERT_TRUE(game::CamOlumTrig::ct);
    game::CamOlumTrig::ct->oldu = true;
    f.host.RunFrames(1);
    EXPECT_EQ(f.Message().rfind("Caught!", 0), 0u);
    // The old loop must live at about 4.5 s and be gone by about 5.5 s, which brackets the
    // automatic restart.
    f.host.RunSeconds(4.5);
    EXPECT_TRUE(first);
    f.host.RunSeconds(1.0);
    EXPECT_FALSE(first);
}

}  // namespace
