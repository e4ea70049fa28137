// Costs of a stage: the physics step of a gang of eight walking, fully armoured enemies around
// their stop, and one barrel blast among them (the overlap, the forces, the blast deaths).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "camera/BakmaKodu.hpp"
#include "content/enemy/EnemyPrefab.hpp"
#include "content/props/BarrelPrefab.hpp"
#include "content/scenes/RagdollTestScene.hpp"
#include "enemies/DusmanCetesi.hpp"
#include "enemies/RagdolKontrol.hpp"
#include "enemies/VarilBomba.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/scene/Transform.hpp"

namespace {

using eng::Ref;
using eng::SceneObject;
using eng::Vec3;

struct Stage {
    std::vector<Ref<SceneObject>> enemies;
    Ref<game::DusmanCetesi> gang;
    Ref<game::VarilBomba> barrel;
};

// A roof, the camera at a stop, a gang of eight in a ring ahead of it with every armour piece
// on, and a barrel in their middle.
Stage BuildStage(eng::HeadlessHost& host) {
    Stage s;
    host.LoadScene([&s] {
        content::BuildTestRoof(Vec3(0.0f), Vec3(40.0f, 1.0f, 40.0f));
        Ref<SceneObject> camera = SceneObject::Create("Main Camera");
        camera->SetTag(eng::Camera::kMainCameraTag);
        camera->transform()->SetPosition({0.0f, 2.4f, -4.0f});
        camera->AddComponent<eng::Camera>();
        camera->AddComponent<game::BakmaKodu>();
        Ref<SceneObject> stop = SceneObject::Create("Durak");
        stop->transform()->SetPosition({0.0f, 2.4f, -4.0f});
        s.gang = stop->AddComponent<game::DusmanCetesi>();
        const eng::Prefab prefab = content::EnemyPrefab({100, 100, 100, 100});
        for (int i = 0; i < 8; ++i) {
            const float a = glm::radians(static_cast<float>(i) * 45.0f);
            const Vec3 feet{std::sin(a) * 2.2f, 0.0f, 4.0f + std::cos(a) * 2.2f};
            s.enemies.push_back(
                eng::Instantiate(prefab, feet + Vec3(0.0f, content::kEnemyPelvisHeight, 0.0f),
                                 eng::math::Euler(0.0f, 180.0f, 0.0f)));
            s.gang->dusmanlar->push_back(s.enemies.back());
        }
        Ref<SceneObject> barrel =
            eng::Instantiate(content::BarrelPrefab(), Vec3(0.0f, 0.0f, 4.0f), eng::kIdentity);
        s.barrel = barrel->GetComponent<game::VarilBomba>();
        s.gang->varil = barrel;
    });
    host.Step();
    s.gang->DusmanCetesiniHareketeGecir();
    host.RunFrames(60);  // all of them on their way
    return s;
}

// One frame holding exactly one physics step, with every enemy's balance and look-at steps.
void BM_ArmouredGangStep(benchmark::State& state) {
    eng::HeadlessHost host(0.02);
    const Stage s = BuildStage(host);
    for (auto _ : state)
        host.Step();
    state.counters["enemies"] = static_cast<double>(s.enemies.size());
}
BENCHMARK(BM_ArmouredGangStep)->Unit(benchmark::kMillisecond);

// The blast itself (the sphere overlap, a force on every body in it, eight blast deaths), then
// the frame that steps the pushed bodies and removes the barrel.
void BM_BarrelBlastAmongTheGang(benchmark::State& state) {
    double blastMs = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto host = std::make_unique<eng::HeadlessHost>(0.02);
        const Stage s = BuildStage(*host);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        s.barrel->Patlat();
        blastMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                       .count();
        host->Step();
        state.PauseTiming();
        int dead = 0;
        for (const auto& e : s.enemies) {
            if (!e->GetComponent<game::RagdolKontrol>()->YasiyorMu) ++dead;
        }
        if (dead != 8) state.SkipWithError("the blast missed someone");
        host.reset();
        state.ResumeTiming();
    }
    state.counters["blast_ms"] = benchmark::Counter(blastMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BarrelBlastAmongTheGang)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
