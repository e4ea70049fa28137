/*
 * Runs the effects showcase from one scripted gesture and a few direct calls. The pointer raises
 * and drops the sword to slice a box, then slow motion and the moving orb run side by side until
 * both have finished their part.
 */
#include <gtest/gtest.h>

#include "content/effects/EffectsScene.hpp"
#include "cutting/JellyKesim.hpp"
#include "effects/HaliYap.hpp"
#include "effects/Slerper.hpp"
#include "effects/SlowMo.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"
#include "slicing/KesmeAlgoritmalari.hpp"

namespace {

using eng::Vec2;

// The showcase headless: a raise-and-chop with the hand-held sword slices the pedestal's box,
// and the other pieces run.
TEST(EffectsScene, ChopSlicesTheBoxAndTheEffectsRun) {
    eng::HeadlessHost host(1.0 / 60.0);
    content::EffectsScene s;
    host.LoadScene([&] { s = content::BuildEffectsScene(); });
    host.RunSeconds(1.0);

    EXPECT_EQ(s.carpet->hali()->transform()->childCount(), 10000);

    // The counter is shared by the whole process, so only its growth tells of a cut.
    const int once = game::KesmeAlgoritmalari::kesmeIslemiAdedi;
    Vec2 p(300.0f, 500.0f);
    host.input().PressAt(p);
    host.input().NextFrame();
    // From y = 500 the pointer climbs 8 * 30 to 740, then falls 10 * 40 to 340, in steps small
    // enough to be read as movement.
    for (int i = 0; i < 8; ++i) {  // raise
        p.y += 30.0f;
        host.input().MoveTo(p);
        host.input().NextFrame();
    }
    for (int i = 0; i < 10; ++i) {  // and chop
        p.y -= 40.0f;
        host.input().MoveTo(p);
        host.input().NextFrame();
    }
    // The pointer is held down at the lowest point for 40 more frames before it lets go.
    for (int i = 0; i < 40; ++i) {
        host.input().MoveTo(p);
        host.input().NextFrame();
    }
    host.input().ReleaseAt(p);
    host.input().NextFrame();
    host.RunFrames(70);
    EXPECT_GT(game::KesmeAlgoritmalari::kesmeIslemiAdedi, once) << "the box was not sliced";

    s.slowMo->DoSlowmotion();
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.05f);
    s.arc->YeniHareket();
    // Slow motion needs about two real seconds to climb back, so 2.5 leaves some room.
    host.RunSeconds(2.5);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_GE(s.arc->i, 2) << "the orb finished its first leg";
    // The step length is global and would otherwise carry over into the next test.
    eng::Time::SetFixedDeltaTime(0.02f);
}

}  // namespace
