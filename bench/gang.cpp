// A stage of the game running headless: the roof with its camera rig, a gang of walking ragdoll
// enemies and everything the stage runs each frame, one frame of exactly one 0.02 s physics step
// per iteration.
//   GangStep/<enemies>: counter sim_speedup = simulated time over the CPU time it took.
//   DeadGangStep/<enemies>: the same gang killed where it walked, six seconds on: what the
//   bodies left lying cost each step.
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <vector>

#include "content/scenes/RoofScene.hpp"
#include "enemies/RagdolKontrol.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/SceneApi.hpp"

namespace {

constexpr double kStep = 0.02;
// The gang walks towards the camera; the stage is built again before it gets there.
constexpr int kStepsPerStage = 250;

// The thread's own CPU time: on a loaded machine, time spent waiting for the core is not the
// simulation's.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::vector<eng::Vec3> GangFeet(int count) {
    std::vector<eng::Vec3> feet;
    for (int i = 0; i < count; ++i) {
        const float x = static_cast<float>(i % 6) * 1.6f - 4.0f;
        const float z = 9.0f + static_cast<float>(i / 6) * 2.0f;
        feet.emplace_back(x, 0.0f, z);
    }
    return feet;
}

std::unique_ptr<eng::HeadlessHost> WalkingStage(int enemies) {
    auto host = std::make_unique<eng::HeadlessHost>(kStep);
    content::RoofSceneOptions options;
    options.enemyFeet = GangFeet(enemies);
    options.wakeDelay = 0.0f;
    host->LoadScene([&options] { content::BuildRoofScene(options); });
    host->RunFrames(75);  // awake and into the stride
    return host;
}

std::unique_ptr<eng::HeadlessHost> DeadStage(int enemies) {
    std::unique_ptr<eng::HeadlessHost> host = WalkingStage(enemies);
    for (const eng::Ref<game::RagdolKontrol>& rk : eng::FindObjectsOfType<game::RagdolKontrol>())
        rk->DusmanOlum(false);
    host->RunFrames(300);
    return host;
}

using Stage = std::unique_ptr<eng::HeadlessHost> (*)(int);

// The timed step on its own, so a profiler can count it alone:
//   valgrind --tool=callgrind --toggle-collect='*TimedStep*' bench_gang ...
[[gnu::noinline]] void TimedStep(eng::HeadlessHost& host) {
    host.Step();
}

void TimeSteps(benchmark::State& state, Stage build) {
    eng::Log::SetEchoToStderr(false);
    const int enemies = static_cast<int>(state.range(0));
    std::unique_ptr<eng::HeadlessHost> host = build(enemies);
    double wall = 0.0;
    int steps = 0;
    for (auto _ : state) {
        if (steps > 0 && steps % kStepsPerStage == 0) {
            state.PauseTiming();
            host.reset();  // one engine at a time: the old one tears down into its own world
            host = build(enemies);
            state.ResumeTiming();
        }
        const double start = ThreadSeconds();
        TimedStep(*host);
        wall += ThreadSeconds() - start;
        ++steps;
    }
    state.counters["enemies"] = enemies;
    state.counters["sim_speedup"] = wall > 0.0 ? steps * kStep / wall : 0.0;
}

void GangStep(benchmark::State& state) {
    TimeSteps(state, &WalkingStage);
}

void DeadGangStep(benchmark::State& state) {
    TimeSteps(state, &DeadStage);
}

}  // namespace

BENCHMARK(GangStep)->Arg(8)->Arg(30)->Unit(benchmark::kMillisecond);
// The same steps every run, for instruction counts that compare like with like:
//   valgrind --tool=callgrind --toggle-collect='*TimedStep*' bench_gang
//     --benchmark_filter='^CountedGangStep'
BENCHMARK(GangStep)
    ->Name("CountedGangStep")
    ->Arg(30)
    ->Iterations(150)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(DeadGangStep)->Arg(8)->Arg(30)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
