// Costs of the engine core: the frame loop over idle components, prefab churn, waiting sequences,
// a long idle roof.
#include <benchmark/benchmark.h>

#include "content/scenes/RoofScene.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/time/Sequence.hpp"

namespace {

using eng::Ref;
using eng::SceneObject;

// Update does a single increment, so a timed frame mostly shows the cost of reaching the
// components.
struct Idle : eng::Component {
    int ticks = 0;
    void Update() override { ++ticks; }
};

void BM_FrameWithIdleComponents(benchmark::State& state) {
    eng::HeadlessHost host;
    const int count = static_cast<int>(state.range(0));
    host.LoadScene([count] {
        // Ten components go on each object, so 10000 makes 1000 objects. The division drops a
        // remainder: keep the argument a multiple of ten, or the counter reports more than was
        // built.
        for (int i = 0; i < count / 10; ++i) {
            auto o = SceneObject::Create("o");
            for (int k = 0; k < 10; ++k)
                o->AddComponent<Idle>();
        }
    });
    // This frame is untimed, which keeps work done once for new components out of the result.
    host.Step();
    for (auto _ : state)
        host.Step();
    state.counters["components"] = count;
}
BENCHMARK(BM_FrameWithIdleComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_InstantiateDestroyPrefab30(benchmark::State& state) {
    eng::HeadlessHost host;
    host.LoadScene([] {});
    eng::Prefab prefab("enemy", [](Ref<SceneObject> root) {
        auto parent = root->transform();
        // The root and these 29 parts make 30 objects. Parts 0, 3, 6 and so on up to 27 each
        // become the parent of the parts after them, so ten parts form a chain with the others
        // hanging off it.
        for (int i = 0; i < 29; ++i) {
            auto part = SceneObject::Create("part", parent);
            part->AddComponent<Idle>();
            if (i % 3 == 0) parent = part->transform();
        }
    });
    for (auto _ : state) {
        Ref<SceneObject> made = eng::Instantiate(prefab, eng::Vec3(0), eng::kIdentity);
        eng::Destroy(made);
        // Stepping inside the timed loop charges the iteration for a whole frame as well as for
        // the two calls.
        host.Step();
    }
}
BENCHMARK(BM_InstantiateDestroyPrefab30)->Unit(benchmark::kMicrosecond);

struct Sleeper : eng::Component {
    // 1e9 seconds is over 31 years, so no sequence resumes during the run and only waiting is
    // measured.
    eng::Sequence Sleep() { co_await eng::WaitSeconds{1e9f}; }
};

void BM_FrameWithWaitingSequences(benchmark::State& state) {
    eng::HeadlessHost host;
    Ref<Sleeper> sleeper;
    host.LoadScene([&] { sleeper = SceneObject::Create("s")->AddComponent<Sleeper>(); });
    for (int i = 0; i < state.range(0); ++i)
        sleeper->StartSequence(sleeper->Sleep());
    host.Step();
    for (auto _ : state)
        host.Step();
    state.counters["sequences"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_FrameWithWaitingSequences)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A roof left idle (the gang waits, the katana rests with its trails switched at rest): the
// per-frame cost after 20,000 frames must match the cost of the first frames.
void BM_IdleRoofFrameAfter(benchmark::State& state) {
    eng::HeadlessHost host;
    host.LoadScene([] {
        content::RoofSceneOptions options;
        options.wakeDelay = -1.0f;
        content::BuildRoofScene(options);
    });
    host.RunFrames(static_cast<int>(state.range(0)));
    for (auto _ : state)
        host.Step();
    // Read after the timed frames, so starts piling up over a long idle run would show here.
    state.counters["pending_starts"] = static_cast<double>(host.engine().pendingStartCount());
}
BENCHMARK(BM_IdleRoofFrameAfter)->Arg(0)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
