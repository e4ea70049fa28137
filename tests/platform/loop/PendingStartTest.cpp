/*
 * Runs a headless engine for ten thousand frames while one component keeps switching another
 * object, or its component, on and off, and watches how many entries wait for their Start call.
 * Each parameter supplies the switching step and the number of starts it should cause. The scene
 * is built inside LoadScene, the loop records the longest the waiting list ever gets, and at the
 * end the target is left on to check the total of starts and an empty list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/app/HeadlessHost.hpp"
#include "platform/scene/SceneApi.hpp"

namespace {

using eng::Ref;
using eng::SceneObject;

struct Counted : eng::Component {
    int starts = 0;
    void Start() override { ++starts; }
};

// Switches another object (or just its component) the way trails are switched at rest.
struct Switcher : eng::Component {
    std::function<void(int)> step;
    int frame = 0;
    void Update() override { step(frame++); }
};

struct Toggling {
    const char* name;
    std::function<void(SceneObject&, Counted&, int)> step;
    int startsAfter;  // Starts seen during the toggling
};

class PendingStart : public ::testing::TestWithParam<Toggling> {};

TEST_P(PendingStart, ListStaysBoundedAndStartRunsOnce) {
    eng::HeadlessHost host;
    Ref<SceneObject> target;
    Ref<Counted> counted;
    host.LoadScene([&] {
        target = SceneObject::Create("trail");
        counted = target->AddComponent<Counted>();
        target->SetActive(false);
        auto s = SceneObject::Create("switcher")->AddComponent<Switcher>();
        // The step reads target and counted by reference, so both must stay alive while frames run
        // with the switcher enabled.
        s->step = [&](int frame) { GetParam().step(*target, *counted, frame); };
    });
    std::size_t most = 0;
    // A list that gained even one entry per toggle would hold thousands by the end, far above the
    // bound of 2.
    for (int i = 0; i < 10000; ++i) {
        host.Step();
        most = std::max(most, host.engine().pendingStartCount());
    }
    EXPECT_LE(most, 2u);  // the trail's transform and its one component
    EXPECT_EQ(counted->starts, GetParam().startsAfter);

    // Left on, it starts exactly once and leaves the list.
    Ref<Switcher> switcher = eng::FindObjectOfType<Switcher>();
    // The switcher has to stop first, or its next Update would turn the target off again.
    switcher->SetEnabled(false);
    target->SetActive(true);
    counted->SetEnabled(true);
    host.RunFrames(3);
    // The case that switches every other frame already had its one start, so here it must not get
    // a second; the other two go from 0 to 1.
    EXPECT_EQ(counted->starts, 1);
    EXPECT_EQ(host.engine().pendingStartCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Toggles, PendingStart,
    ::testing::Values(Toggling{"ObjectOnAndOffInOneFrame",
                               [](SceneObject& o, Counted&, int) {
                                   o.SetActive(true);
                                   o.SetActive(false);
                               },
                               0},
                      Toggling{"ObjectOnOneFrameOffTheNext",
                               [](SceneObject& o, Counted&, int f) { o.SetActive(f % 2 == 0); }, 1},
                      Toggling{"ComponentOnAndOffInOneFrame",
                               [](SceneObject& o, Counted& c, int) {
                                   // The object stays on from the first frame, which leaves the
                                   // component's own switch to decide whether Start is due.
                                   o.SetActive(true);
                                   c.SetEnabled(true);
                                   c.SetEnabled(false);
                               },
                               0}),
    [](const ::testing::TestParamInfo<Toggling>& p) { return std::string(p.param.name); });

}  // namespace
