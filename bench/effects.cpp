// The carpet: 100 x 100 small bodies under one mesh that follows them. A frame of the whole
// carpet at rest (asleep), a frame with every box moving (10,000 bodies stepped, 10,000
// vertices taken, normals recomputed, one upload), and the mesh refresh alone.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "effects/HaliYap.hpp"
#include "effects/MeshNoktalariminKonumlariniGuncelle.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/app/WindowHost.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/scene/Prefab.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"

namespace {

using eng::Ref;
using eng::SceneObject;
using eng::Vec3;

Ref<game::HaliYap> BuildCarpet() {
    Ref<SceneObject> camera = SceneObject::Create("Main Camera");
    camera->SetTag(eng::Camera::kMainCameraTag);
    camera->transform()->SetPosition(Vec3(2.25f, 3.0f, -2.5f));
    camera->transform()->LookAt(Vec3(2.25f, 0.0f, 2.25f));
    camera->AddComponent<eng::Camera>();
    Ref<SceneObject> floor = SceneObject::Create("Zemin");
    floor->transform()->SetPosition(Vec3(2.25f, -0.5f, 2.25f));
    floor->AddComponent<eng::BoxCollider>()->SetSize(Vec3(20.0f, 1.0f, 20.0f));
    Ref<SceneObject> maker = SceneObject::Create("HaliYapici");
    maker->transform()->SetPosition(Vec3(0.0f, 0.06f, 0.0f));
    Ref<game::HaliYap> h = maker->AddComponent<game::HaliYap>();
    h->kutuSablon = eng::Prefab("HaliKutusu", [](Ref<SceneObject> box) {
        box->AddComponent<eng::BoxCollider>()->SetSize(Vec3(0.02f));
        box->AddComponent<eng::Body>()->SetMass(0.02f);
    });
    h->satirlarArasiBosluk = Vec3(0.0f, 0.0f, 0.11f);
    h->sutunlarArasiBosluk = Vec3(0.11f, 0.0f, 0.0f);
    h->haliMaterali = std::make_shared<eng::Material>("hali", eng::Color(0.8f, 0.2f, 0.2f, 1.0f));
    return h;
}

// Every box gets a little upward push: all 10,000 awake, moving, and the mesh refreshed.
void WakeAll(game::HaliYap& h, float t) {
    for (const game::KutuSatiri& row : h.guncelleyici()->kutular) {
        for (const Ref<eng::Transform>& box : row.kutular) {
            eng::Body* b = box->object().GetComponent<eng::Body>().get();
            const Vec3 p = box->localPosition();
            b->SetVelocity(Vec3(0.0f, 0.3f + 0.2f * std::sin(p.x * 3.0f + p.z * 2.0f + t), 0.0f));
        }
    }
}

// Headless: the physics and the mesh work, no drawing.
void BM_CarpetFrameHeadless(benchmark::State& state) {
    const bool moving = state.range(0) != 0;
    eng::HeadlessHost host(1.0 / 60.0);
    Ref<game::HaliYap> h;
    host.LoadScene([&] { h = BuildCarpet(); });
    host.RunFrames(5);
    float t = 0.0f;
    const std::int64_t before = h->guncelleyici()->guncellemeler();
    for (auto _ : state) {
        if (moving) WakeAll(*h, t += 0.1f);
        host.Step();
    }
    state.counters["mesh_refreshes_per_frame"] =
        benchmark::Counter(static_cast<double>(h->guncelleyici()->guncellemeler() - before) /
                           static_cast<double>(state.iterations()));
    state.SetLabel(moving ? "all 10000 boxes moving" : "carpet at rest (asleep)");
}
BENCHMARK(BM_CarpetFrameHeadless)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// In an offscreen GL window: the same frame drawn, the carpet mesh sent to the GPU.
void BM_CarpetFrameDrawn(benchmark::State& state) {
    const bool moving = state.range(0) != 0;
    eng::WindowOptions o;
    o.offscreen = true;
    o.hidden = true;
    o.width = 270;
    o.height = 585;
    eng::WindowHost host(o);
    if (!host.Open()) {
        state.SkipWithError(("no GL context: " + host.error()).c_str());
        return;
    }
    Ref<game::HaliYap> h;
    host.LoadScene([&] { h = BuildCarpet(); });
    for (int i = 0; i < 5; ++i)
        host.Step(1.0 / 60.0);
    float t = 0.0f;
    const std::int64_t uploadsBefore = eng::RenderSystem::Current().stats().totalUploads;
    for (auto _ : state) {
        if (moving) WakeAll(*h, t += 0.1f);
        host.Step(1.0 / 60.0);
    }
    state.counters["uploads_per_frame"] = benchmark::Counter(
        static_cast<double>(eng::RenderSystem::Current().stats().totalUploads - uploadsBefore) /
        static_cast<double>(state.iterations()));
    state.SetLabel(moving ? "all 10000 boxes moving" : "carpet at rest (asleep)");
}
BENCHMARK(BM_CarpetFrameDrawn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The mesh refresh alone: 10,000 vertices taken from the boxes, normals and bounds.
void BM_CarpetMeshRefresh(benchmark::State& state) {
    eng::HeadlessHost host(1.0 / 60.0);
    Ref<game::HaliYap> h;
    host.LoadScene([&] { h = BuildCarpet(); });
    host.RunFrames(3);
    game::MeshNoktalariminKonumlariniGuncelle& g = *h->guncelleyici();
    float dy = 0.0f;
    for (auto _ : state) {
        // One box moved is enough to refresh the whole mesh.
        const Ref<eng::Transform>& box = g.kutular[50].kutular[50];
        box->SetLocalPosition(box->localPosition() + Vec3(0.0f, (dy = -dy + 0.001f), 0.0f));
        g.MeshGuncelle();
    }
}
BENCHMARK(BM_CarpetMeshRefresh)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
