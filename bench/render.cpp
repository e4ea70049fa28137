// Cost of drawing the demo scene scaled up to about 200 mesh renderers and 50k triangles:
// frames per second through GL ES on this machine (llvmpipe here), and the CPU time the engine
// spends per frame outside the GL driver (walking, culling, sorting, strips, interface layout).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "content/demo/DemoScene.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/app/WindowHost.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/scene/SceneApi.hpp"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// About 200 mesh renderers in all, about 50k triangles in view.
content::DemoSceneOptions Crowd() {
    content::DemoSceneOptions o;
    o.crowdRenderers = 190;
    o.crowdTriangles = 48000;
    return o;
}

void Report(benchmark::State& state, const eng::RenderStats& stats, double collect, double submit,
            std::int64_t frames) {
    state.counters["meshRenderers"] =
        static_cast<double>(eng::FindObjectsOfType<eng::MeshRenderer>().size());
    state.counters["drawnTriangles"] = static_cast<double>(stats.triangles);
    state.counters["subMeshDraws"] = stats.meshDraws;
    state.counters["renderer_us"] = collect / static_cast<double>(frames);
    state.counters["glCalls_us"] = submit / static_cast<double>(frames);
}

// Whole frames through the GL ES backend, finished (the backend waits for the GPU) so the software
// rasteriser's work is inside the measured time.
void BM_DemoCrowdFramesGles(benchmark::State& state) {
    eng::WindowOptions options;
    options.offscreen = true;
    options.hidden = true;
    eng::WindowHost host(options);
    if (!host.Open()) {
        state.SkipWithError(("no GL ES 3 context: " + host.error()).c_str());
        return;
    }
    host.LoadScene([] { content::BuildDemoScene(Crowd()); }, "demo crowd");
    for (int i = 0; i < 3; ++i)
        host.Step(kFrame);  // uploads happen here
    const eng::RenderStats& stats = eng::RenderSystem::Current().stats();
    double collect = 0.0, submit = 0.0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        host.Step(kFrame);
        if (eng::RenderBackend* backend = eng::RenderSystem::Current().backend())
            backend->WaitUntilDrawn();
        collect += stats.collectMicros;
        submit += stats.submitMicros;
        ++frames;
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    Report(state, stats, collect, submit, frames);
}
BENCHMARK(BM_DemoCrowdFramesGles)->Unit(benchmark::kMillisecond)->Iterations(150)->UseRealTime();

// A backend that takes the draw list and draws nothing: what is left of the frame is the
// engine's own CPU work (components, the renderer's collection, the interface's layout).
class DiscardBackend final : public eng::RenderBackend {
public:
    void Render(const eng::FrameDrawList&, eng::RenderStats&) override {}
    bool ReadPixels(int&, int&, std::vector<std::uint8_t>&) override { return false; }
    bool drawsPictures() const override { return false; }  // the interface lays out only
};

void BM_DemoCrowdFrameCpuOutsideDriver(benchmark::State& state) {
    eng::HeadlessHost host(kFrame);
    eng::RenderSystem::Current().SetBackend(std::make_unique<DiscardBackend>());
    host.LoadScene([] { content::BuildDemoScene(Crowd()); }, "demo crowd");
    host.RunFrames(3);
    const eng::RenderStats& stats = eng::RenderSystem::Current().stats();
    double collect = 0.0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        host.Step();
        collect += stats.collectMicros;
        ++frames;
    }
    Report(state, stats, collect, 0.0, frames);
}
BENCHMARK(BM_DemoCrowdFrameCpuOutsideDriver)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
