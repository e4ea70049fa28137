// Costs of the ragdoll enemies: a physics step of a roof full of walking enemies, and the
// severing cuts (split, capping, dressing and the re-rigging done by the next step).
#include <benchmark/benchmark.h>

#include <memory>

#include "content/enemy/EnemyPrefab.hpp"
#include "content/enemy/RagdollTestControls.hpp"
#include "content/scenes/RagdollTestScene.hpp"
#include "enemies/RagdolKontrol.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/scene/Transform.hpp"

namespace {

using eng::Ref;
using eng::SceneObject;

// A roof, a main camera and `count` enemies in rows in front of it, all walking.
std::vector<Ref<SceneObject>> BuildRoof(eng::HeadlessHost& host, int count) {
    std::vector<Ref<SceneObject>> enemies;
    host.LoadScene([&enemies, count] {
        content::BuildTestRoof(eng::Vec3(0.0f), eng::Vec3(60.0f, 1.0f, 80.0f));
        Ref<SceneObject> camera = SceneObject::Create("Main Camera");
        camera->SetTag(eng::Camera::kMainCameraTag);
        camera->transform()->SetPosition({0.0f, 1.8f, -6.0f});
        camera->AddComponent<eng::Camera>();
        const eng::Prefab prefab = content::EnemyPrefab();
        for (int i = 0; i < count; ++i) {
            const float x = static_cast<float>(i % 10) * 1.5f - 6.75f;
            const float z = 6.0f + static_cast<float>(i / 10) * 2.5f;
            enemies.push_back(eng::Instantiate(prefab, {x, content::kEnemyPelvisHeight, z},
                                               eng::math::Euler(0.0f, 180.0f, 0.0f)));
        }
    });
    return enemies;
}

// One frame holding exactly one physics step, with the enemies' balance and look-at steps.
void BM_WalkingEnemiesStep(benchmark::State& state) {
    eng::HeadlessHost host(0.02);
    const auto enemies = BuildRoof(host, static_cast<int>(state.range(0)));
    host.Step();
    for (const auto& e : enemies)
        e->GetComponent<game::RagdolKontrol>()->GecikmeliCanlan();
    host.RunFrames(25);  // into the stride
    for (auto _ : state)
        host.Step();
    state.counters["enemies"] = static_cast<double>(state.range(0));
    state.counters["solver_iterations"] = eng::PhysicsWorld::Get().solverIterations();
}
BENCHMARK(BM_WalkingEnemiesStep)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);

enum class Cut { Head, Torso };

// One cut through a standing enemy, and the physics step that re-rigs what it left.
void CutBenchmark(benchmark::State& state, Cut cut) {
    for (auto _ : state) {
        state.PauseTiming();
        auto host = std::make_unique<eng::HeadlessHost>(0.02);
        Ref<content::RagdollTestControls> controls;
        host->LoadScene([&controls] {
            content::BuildTestRoof(eng::Vec3(0.0f), eng::Vec3(20.0f, 1.0f, 20.0f));
            Ref<SceneObject> camera = SceneObject::Create("Main Camera");
            camera->SetTag(eng::Camera::kMainCameraTag);
            camera->transform()->SetPosition({0.0f, 1.8f, -6.0f});
            camera->AddComponent<eng::Camera>();
            controls = SceneObject::Create("Kontrol")->AddComponent<content::RagdollTestControls>();
            controls->enemies.push_back(eng::Instantiate(content::EnemyPrefab(),
                                                         {0.0f, content::kEnemyPelvisHeight, 4.0f},
                                                         eng::math::Euler(0.0f, 180.0f, 0.0f)));
        });
        host->RunFrames(3);
        state.ResumeTiming();

        const bool done = cut == Cut::Head ? controls->CutHead(0) : controls->CutTorso(0);
        host->Step();
        benchmark::DoNotOptimize(done);

        state.PauseTiming();
        if (!done) state.SkipWithError("the cut missed");
        host.reset();
        state.ResumeTiming();
    }
}

void BM_HeadCut(benchmark::State& state) {
    CutBenchmark(state, Cut::Head);
}
void BM_TorsoCut(benchmark::State& state) {
    CutBenchmark(state, Cut::Torso);
}
BENCHMARK(BM_HeadCut)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_TorsoCut)->Unit(benchmark::kMillisecond)->Iterations(50);

// The same step without a cut, to subtract from the two above.
void BM_StepAfterNoCut(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto host = std::make_unique<eng::HeadlessHost>(0.02);
        BuildRoof(*host, 1);
        host->RunFrames(3);
        state.ResumeTiming();
        host->Step();
        state.PauseTiming();
        host.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StepAfterNoCut)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

BENCHMARK_MAIN();
