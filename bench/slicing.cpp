// Plane split with caps on closed UV spheres cut through the centre by tilted planes.
//   SplitCap/<tris>: the split and both caps into reused buffers (what a cut costs before any
//                    mesh or object is made).
//   Kes/<tris>:      the whole operation: split, caps, two meshes with normals, the new object,
//                    material copy; the cut piece is destroyed again outside the timing.
// Counter ns_per_tri: nanoseconds per input triangle.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "content/meshes/MeshShapes.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/scene/SceneApi.hpp"
#include "slicing/KesimTamponu.hpp"
#include "slicing/KesmeAlgoritmalari.hpp"

namespace {

using eng::Vec3;

// Closed sphere of 2 * segments * (rings - 1) triangles.
std::shared_ptr<eng::Mesh> UvSphere(int segments, int rings) {
    return content::MeshShapes::Ellipsoid(Vec3(1.0f), Vec3(0.0f), segments, rings);
}

// About the requested number of triangles, rings about half the segments.
std::shared_ptr<eng::Mesh> SphereOf(int triangles) {
    const int segments = static_cast<int>(std::lround(std::sqrt(static_cast<double>(triangles))));
    const int rings = triangles / (2 * segments) + 1;
    return UvSphere(segments, rings);
}

// A handful of tilted planes through the centre, used in turn.
eng::Plane Tilted(int i) {
    static const Vec3 normals[] = {
        {0.3f, 1.0f, 0.2f}, {1.0f, 0.4f, -0.3f}, {-0.2f, 0.7f, 1.0f}, {0.8f, -1.0f, 0.5f}};
    return eng::Plane(normals[i % 4], Vec3(0.0f));
}

// Times the body with a steady clock (the benchmarks use manual time, so setup between timed
// parts stays out) and reports nanoseconds per input triangle.
class Timer {
public:
    explicit Timer(benchmark::State& state) : state_(state) {}
    template <class F>
    void Time(F&& body) {
        const auto start = std::chrono::steady_clock::now();
        body();
        const auto end = std::chrono::steady_clock::now();
        const double ns = std::chrono::duration<double, std::nano>(end - start).count();
        total_ += ns;
        state_.SetIterationTime(ns * 1e-9);
    }
    void Report(int triangles) {
        state_.counters["tris"] = triangles;
        const double runs = static_cast<double>(state_.iterations());
        state_.counters["ns_per_tri"] = runs > 0 ? total_ / (runs * triangles) : 0.0;
    }

private:
    benchmark::State& state_;
    double total_ = 0.0;
};

void SplitCap(benchmark::State& state) {
    auto mesh = SphereOf(static_cast<int>(state.range(0)));
    const int triangles = mesh->indexCount() / 3;
    game::KesimTamponu buffers;
    Timer timer(state);
    int i = 0;
    for (auto _ : state) {
        const eng::Plane plane = Tilted(i++);
        timer.Time([&] {
            const bool divided =
                game::KesmeAlgoritmalari::BolVeKapat(buffers, *mesh, Vec3(1.0f), plane);
            benchmark::DoNotOptimize(divided);
            benchmark::DoNotOptimize(buffers.sagTarafUcgenleri.data());
            benchmark::ClobberMemory();
        });
    }
    timer.Report(triangles);
}

void Kes(benchmark::State& state) {
    eng::HeadlessHost host;
    host.LoadScene([] {});
    auto mesh = SphereOf(static_cast<int>(state.range(0)));
    const int triangles = mesh->indexCount() / 3;
    auto target = eng::SceneObject::Create("Target");
    auto filter = target->AddComponent<eng::MeshFilter>();
    target->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(
        std::make_shared<eng::Material>("Skin", eng::Color(0.5f, 0.5f, 0.5f, 1.0f)));
    Timer timer(state);
    int i = 0;
    for (auto _ : state) {
        filter->SetSharedMesh(mesh);  // every cut starts from the whole sphere
        const eng::Plane plane = Tilted(i++);
        eng::Ref<eng::Transform> piece;
        timer.Time([&] {
            piece = game::KesmeAlgoritmalari::Kes(target, plane);
            benchmark::DoNotOptimize(piece);
        });
        eng::Destroy(piece->gameObject());
        eng::Engine::Current().DestroyMarkedNow();
    }
    timer.Report(triangles);
}

}  // namespace

BENCHMARK(SplitCap)->Arg(1000)->Arg(20000)->Arg(100000)->UseManualTime()->Unit(
    benchmark::kMicrosecond);
BENCHMARK(Kes)->Arg(1000)->Arg(20000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
