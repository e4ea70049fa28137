// The katana dash played by the autoplay bot: 100 swipes against enemies on a roof, the roof
// rebuilt with a fresh gang whenever it is cleared or lost. Reports the simulation's frame rate
// and the worst frame (physics, cuts and game logic; the headless host draws nothing).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "content/bot/AutoplayRun.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/loop/Engine.hpp"
#include "platform/loop/EngineSystem.hpp"
#include "slicing/KesmeAlgoritmalari.hpp"

namespace {

using Clock = std::chrono::steady_clock;

// Time inside the physics world's step (with its trigger and contact events). Made after the
// world, so its hooks run just after the world's own.
class StepClock final : public eng::EngineSystem {
public:
    double frameMs = 0.0;
    void BeforePhysicsStep(float) override { t0_ = Clock::now(); }
    void PhysicsStep(float) override {
        frameMs += std::chrono::duration<double, std::milli>(Clock::now() - t0_).count();
    }

private:
    Clock::time_point t0_;
};

void BM_BotSwipes(benchmark::State& state) {
    const int hedefSwipe = static_cast<int>(state.range(0));
    for (auto _ : state) {
        eng::HeadlessHost host(1.0 / 60.0);
        eng::Ref<content::AutoplayBot> bot;
        const int sahne = host.LoadScene(
            [&] {
                content::BuildRoofScene();
                bot = content::AddAutoplayBot();
            },
            "roof");
        StepClock& fizik = host.engine().System<StepClock>();
        int swipes = 0, olen = 0, kesim = 0, tur = 1, enKotuKesim = 0;
        std::int64_t kare = 0;
        double toplam = 0.0, fizikToplam = 0.0, enKotu = 0.0, enKotuFizik = 0.0, oyun = 0.0;
        while (swipes + bot->swipes() < hedefSwipe) {
            fizik.frameMs = 0.0;
            const int kesimOnce = game::KesmeAlgoritmalari::kesmeIslemiAdedi;
            const auto t0 = Clock::now();
            host.Step();
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            toplam += ms;
            fizikToplam += fizik.frameMs;
            if (ms > enKotu) {
                enKotu = ms;
                enKotuFizik = fizik.frameMs;
                enKotuKesim = game::KesmeAlgoritmalari::kesmeIslemiAdedi - kesimOnce;
            }
            ++kare;
            if (bot->Stats().state != "playing" && bot->finished()) {
                const content::AutoplayStats s = bot->Stats();
                swipes += s.swipes;
                olen += s.enemies_killed;
                kesim += s.cuts;
                oyun += s.sim_seconds;
                host.engine().LoadSceneNow(sahne);
                ++tur;
            }
        }
        const content::AutoplayStats s = bot->Stats();
        swipes += s.swipes;
        olen += s.enemies_killed;
        kesim += s.cuts;
        oyun += s.sim_seconds;
        state.counters["frames"] = static_cast<double>(kare);
        state.counters["sim_fps"] = 1000.0 * static_cast<double>(kare) / toplam;
        state.counters["mean_frame_ms"] = toplam / static_cast<double>(kare);
        state.counters["mean_physics_ms"] = fizikToplam / static_cast<double>(kare);
        state.counters["worst_frame_ms"] = enKotu;
        state.counters["worst_frame_physics_ms"] = enKotuFizik;
        state.counters["worst_frame_cuts"] = enKotuKesim;
        state.counters["sim_seconds"] = oyun;
        state.counters["swipes"] = swipes;
        state.counters["kills"] = olen;
        state.counters["cuts"] = kesim;
        state.counters["roofs"] = tur;
    }
}
BENCHMARK(BM_BotSwipes)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
