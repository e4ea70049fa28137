#include <gtest/gtest.h>

#include "content/enemy/RagdollTestControls.hpp"
#include "content/scenes/RagdollTestScene.hpp"
#include "enemies/RagdolKontrol.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/math/Random.hpp"
#include "platform/physics/Body.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/scene/Transform.hpp"

namespace {

using content::RagdollTestControls;

struct TestScene {
    eng::HeadlessHost host{1.0 / 60.0};
    eng::Ref<RagdollTestControls> controls;

    TestScene() {
        eng::Random::Shared().Seed(1);
        host.LoadScene(content::BuildRagdollTestScene);
        controls = eng::FindObjectOfType<RagdollTestControls>();
        host.RunFrames(3);
    }
    void Tap(eng::Key key) {
        host.input().TapKey(key);
        host.RunFrames(2);
    }
    eng::Ref<game::RagdolKontrol> Rk(int i) const {
        return controls->enemies[static_cast<std::size_t>(i)]->GetComponent<game::RagdolKontrol>();
    }
    int Count(const char* name) {
        int n = 0;
        for (const auto& o : host.engine().scene().objects()) {
            if (!o->IsMarkedForDestroy() && o->name() == name) ++n;
        }
        return n;
    }
};

// The keys cut real parts off real ragdolls: head and torso cuts kill, a limb cut does not.
TEST(RagdollTestScene, KeysWakeAndCut) {
    TestScene s;
    ASSERT_EQ(s.controls->enemies.size(), 3u);

    s.Tap(eng::Key::W);
    EXPECT_TRUE(s.Rk(0)->hareket);
    s.Tap(eng::Key::H);
    EXPECT_FALSE(s.Rk(0) && s.Rk(0)->YasiyorMu);
    EXPECT_TRUE(s.controls->enemies[0]->CompareTag("Untagged"));  // it left its gang: counted
    EXPECT_EQ(s.Count("KesilmisParca"), 1);  // the top of the head, on its own body

    s.Tap(eng::Key::Num2);
    s.Tap(eng::Key::T);
    EXPECT_FALSE(s.Rk(1) && s.Rk(1)->YasiyorMu);
    EXPECT_EQ(s.Count("KesilmisParca"), 2);  // and the upper body

    s.Tap(eng::Key::Num3);
    s.Tap(eng::Key::L);
    ASSERT_TRUE(s.Rk(2));
    EXPECT_TRUE(s.Rk(2)->YasiyorMu);
    EXPECT_EQ(s.Count("KesilmisParca"), 3);
    EXPECT_EQ(s.Count("Kesildi"), 1);  // the stump stays on and can be cut again

    // The pieces fall (the upper body after its kick), and so do the two dead.
    s.host.RunSeconds(3.0);
    for (const auto& o : s.host.engine().scene().objects()) {
        if (o->IsMarkedForDestroy() || o->name() != "KesilmisParca") continue;
        EXPECT_TRUE(o->GetComponent<eng::Body>());
        EXPECT_LT(o->transform()->position().y, 1.0f);
    }
    EXPECT_LT(s.controls->enemies[0]->transform()->position().y, 0.6f);
    EXPECT_LT(s.controls->enemies[1]->transform()->position().y, 0.6f);
    EXPECT_GT(s.controls->enemies[2]->transform()->position().y, 0.8f);
}

}  // namespace
