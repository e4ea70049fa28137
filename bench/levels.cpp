// Costs of the levels: building the level scene from the load request to its first frame (the
// level builder runs on that frame), and a frame of the busiest shipped level's first stage.
// Loads are timed on a warm engine, as every load after the game's first is: what the engine
// keeps across loads (the screens' pictures, building looks, models, the level data) is made by
// the load before the timing. BM_FirstLevelLoad times that first load on a fresh engine.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "camera/CamJump.hpp"
#include "camera/CamJumpKontrol.hpp"
#include "content/levels/LevelBuilderSetup.hpp"
#include "content/levels/LevelData.hpp"
#include "content/scenes/LevelScene.hpp"
#include "core/Anahtarlar.hpp"
#include "levels/BolumUretim.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "ui/UIKontrol.hpp"

namespace {

void StoreLevel(int level) {
    auto& store = eng::StoredSettings::Instance();
    store.SetInt(game::Anahtarlar::Level, level);
    store.SetInt(game::Anahtarlar::GDPR, 1);  // no privacy notice in the way
}

void BM_LevelLoad(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    StoreLevel(level);
    eng::HeadlessHost host(1.0 / 60.0);
    const int index = host.LoadScene([] { content::BuildLevelScene(); }, "level");
    host.Step();
    for (auto _ : state) {
        host.engine().LoadSceneNow(index);
        host.Step();
    }
    state.counters["enemies"] = game::BolumUretim::dusmanAdet;
}
BENCHMARK(BM_LevelLoad)->Arg(1)->Arg(5)->Arg(30)->Unit(benchmark::kMillisecond);

// The game's first level load: a fresh engine, so everything kept across loads is made here.
void BM_FirstLevelLoad(benchmark::State& state) {
    StoreLevel(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto host = std::make_unique<eng::HeadlessHost>(1.0 / 60.0);
        state.ResumeTiming();
        host->LoadScene([] { content::BuildLevelScene(); }, "level");
        host->Step();
        state.PauseTiming();
        host.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstLevelLoad)->Arg(30)->Unit(benchmark::kMillisecond);

// The level's own part of that: the builder cloning the buildings (geometry, gangs, finish) from
// the data, without the interface and the camera rig.
void BM_LevelBuildingsOnly(benchmark::State& state) {
    StoreLevel(static_cast<int>(state.range(0)));
    eng::HeadlessHost host(1.0 / 60.0);
    const int index = host.LoadScene(
        [] {
            const content::LevelSetupData data = content::LoadLevelData();
            auto palette = std::make_shared<content::LevelPalette>();
            content::SetUpLevelBuilder(
                *eng::SceneObject::Create("Bolum")->AddComponent<game::BolumUretim>(), data,
                palette);
        },
        "buildings");
    host.Step();
    for (auto _ : state) {
        host.engine().LoadSceneNow(index);
        host.Step();
    }
    state.counters["enemies"] = game::BolumUretim::dusmanAdet;
}
BENCHMARK(BM_LevelBuildingsOnly)->Arg(1)->Arg(5)->Arg(30)->Unit(benchmark::kMillisecond);

// The shipped level from 5 on whose three buildings hold the most enemies.
int BusiestLevel() {
    const content::LevelSetupData d = content::LoadLevelData();
    int best = 5;
    int most = -1;
    const int sets = static_cast<int>(d.indexSets.size());
    for (int level = 5; level < 5 + sets; ++level) {
        const game::BolumIndisSeti& s = d.indexSets[static_cast<std::size_t>((level - 1) % sets)];
        std::vector<int> left;
        for (const content::BuildingData& b : d.templates)
            left.push_back(b.EnemyCount());
        int total = 0;
        for (int i : {s.ilkBinaIndis, s.ikinciBinaIndis, s.ucuncuBinaIndis}) {
            total += left[static_cast<std::size_t>(i)];
            left.erase(left.begin() + i);
        }
        if (total > most) {
            most = total;
            best = level;
        }
    }
    return best;
}

// The first gang walking in: the level is started and the camera has arrived at stop 1. Each
// run of frames starts the level afresh, so the stage never ends inside the measurement.
void BM_BusiestFirstStageFrame(benchmark::State& state) {
    const int level = BusiestLevel();
    StoreLevel(level);
    eng::HeadlessHost host(1.0 / 60.0);
    content::LevelScene scene;
    const int index = host.LoadScene([&] { scene = content::BuildLevelScene(); }, "level");
    auto arrive = [&] {
        host.engine().LoadSceneNow(index);
        host.Step();
        host.RunFrames(2);
        scene.ui->Basla();
        host.RunUntil([&] { return scene.rig.kontrol->ulasilanDurak >= 1; }, 60 * 10);
    };
    arrive();
    int frames = 0;
    for (auto _ : state) {
        host.Step();
        if (++frames % 120 == 0) {
            state.PauseTiming();
            arrive();
            state.ResumeTiming();
        }
    }
    state.counters["level"] = level;
    state.counters["enemies"] = game::BolumUretim::dusmanAdet;
}
BENCHMARK(BM_BusiestFirstStageFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
