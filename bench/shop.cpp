// What drawing the 27 weapon pictures at start costs: how much later the first frame comes with
// the picture studio in the scene than without it (it must stay within one frame budget,
// 16.7 ms at 60 fps), how many frames pass until every picture is drawn, and the cost of one
// picture. Real GL ES through SDL's offscreen driver (llvmpipe here), each frame finished
// (glFinish) so the rasteriser's work is inside the time.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "content/weapons/WeaponPictures.hpp"
#include "content/weapons/WeaponRack.hpp"
#include "platform/app/WindowHost.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/ui/SpriteCache.hpp"

namespace {

constexpr double kFrame = 1.0 / 60.0;
using Clock = std::chrono::steady_clock;

std::unique_ptr<eng::WindowHost> OpenHost(benchmark::State& state) {
    eng::WindowOptions options;
    options.offscreen = true;
    options.hidden = true;
    auto host = std::make_unique<eng::WindowHost>(options);
    if (!host->Open()) {
        state.SkipWithError(("no GL ES 3 context: " + host->error()).c_str());
        return nullptr;
    }
    return host;
}

void Scene(bool pictures, eng::Ref<content::WeaponPictures>* out) {
    auto eye = eng::SceneObject::Create("Main Camera");
    eye->SetTag(eng::Camera::kMainCameraTag);
    eye->AddComponent<eng::Camera>();
    if (pictures) *out = content::WeaponPictures::Create(content::WeaponSet::Build());
}

// The first frame of a freshly loaded scene; with pictures the studio draws its first ones in
// that frame's Update.
void FirstFrame(benchmark::State& state, bool pictures) {
    auto host = OpenHost(state);
    if (!host) return;
    eng::Ref<content::WeaponPictures> studio;
    int framesToDone = 0;
    double worst = 0.0, second = 0.0;
    for (auto _ : state) {
        eng::SpriteCache::Get().Clear();  // pictures kept by the last scene are drawn again
        host->LoadScene([&] { Scene(pictures, &studio); }, "pictures");
        glFinish();
        const auto start = Clock::now();
        host->Step(kFrame);
        glFinish();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (pictures) {
            state.counters["drawnInFirstFrame"] = studio->drawnCount();
            int frames = 1;
            while (!studio->done() && frames < 200) {
                const auto t = Clock::now();
                host->Step(kFrame);
                glFinish();
                const double ms =
                    std::chrono::duration<double, std::milli>(Clock::now() - t).count();
                worst = std::max(worst, ms);
                if (frames == 1) second += ms;
                ++frames;
            }
            framesToDone = frames;
        }
    }
    if (pictures) {
        state.counters["framesUntilAllDrawn"] = framesToDone;
        state.counters["worstLaterFrame_ms"] = worst;
        state.counters["secondFrame_ms"] = second / static_cast<double>(state.iterations());
    }
}

void BM_FirstFrameWithoutPictures(benchmark::State& state) {
    FirstFrame(state, false);
}
void BM_FirstFrameWithPictures(benchmark::State& state) {
    FirstFrame(state, true);
}
BENCHMARK(BM_FirstFrameWithoutPictures)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(8);
BENCHMARK(BM_FirstFrameWithPictures)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

// All 27 pictures in one go, and so the cost of one.
void BM_AllPicturesAtOnce(benchmark::State& state) {
    auto host = OpenHost(state);
    if (!host) return;
    eng::Ref<content::WeaponPictures> studio;
    for (auto _ : state) {
        state.PauseTiming();
        eng::SpriteCache::Get().Clear();
        host->LoadScene([&] { Scene(true, &studio); }, "pictures");
        glFinish();
        state.ResumeTiming();
        studio->DrawAll();
        glFinish();
    }
    state.counters["pictures"] = game::kSilahAdedi;
}
BENCHMARK(BM_AllPicturesAtOnce)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
