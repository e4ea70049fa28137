// Plane split with caps on closed UV spheres cut through the centre by tilted planes.
//   SplitCap/<tris>: the split and both caps into reused buffers (what a cut costs before any
//                    mesh or object is made).
//   Kes/<tris>:      the whole operation: split, caps, two meshes with normals, the new object,
//                    material copy; the cut piece is destroyed again outside the timing.
//   SplitCapShuffled/<tris>: SplitCap on the same sphere with its triangles in random order.
//   SplitTable/<tris>: what the split works out once per mesh (on its first cut) and keeps with
//                    it; kb and bytes_per_tri: its size.
//   WholeCut/<tris>: everything a cut of a loose box costs before the next frame: split, caps,
//                    both meshes with normals, both convex colliders and bodies, the first
//                    physics step with them, and the CPU side of uploading both meshes.
// Counters ns_per_tri: nanoseconds per input triangle; us_per_cut: microseconds per cut;
// crossing_tris (SplitCap): triangles the plane crosses, per cut.
#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

#include "content/meshes/MeshShapes.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/MeshCollider.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/GpuMeshData.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/scene/SceneApi.hpp"
#include "slicing/IlkKullanimTablosu.hpp"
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

// The thread's own CPU time: on a loaded machine, time spent waiting for the core is not the
// cut's.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Times the body on the thread's CPU clock (the benchmarks use manual time, so setup between
// timed parts stays out) and reports nanoseconds per input triangle.
class Timer {
public:
    explicit Timer(benchmark::State& state) : state_(state) {}
    template <class F>
    void Time(F&& body) {
        const double start = ThreadSeconds();
        body();
        const double ns = (ThreadSeconds() - start) * 1e9;
        total_ += ns;
        state_.SetIterationTime(ns * 1e-9);
    }
    void Report(int triangles) {
        state_.counters["tris"] = triangles;
        const double runs = static_cast<double>(state_.iterations());
        state_.counters["ns_per_tri"] = runs > 0 ? total_ / (runs * triangles) : 0.0;
        state_.counters["us_per_cut"] = runs > 0 ? total_ * 1e-3 / runs : 0.0;
    }

private:
    benchmark::State& state_;
    double total_ = 0.0;
};

// The same sphere with its triangles in random order (each keeps its own corner order).
std::shared_ptr<eng::Mesh> Shuffled(const eng::Mesh& mesh) {
    const std::vector<int> tris = mesh.GetTriangles(0);
    std::vector<int> order(tris.size() / 3);
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    std::vector<int> shuffled;
    shuffled.reserve(tris.size());
    for (int t : order)
        shuffled.insert(shuffled.end(), tris.begin() + 3 * t, tris.begin() + 3 * t + 3);
    auto out = std::make_shared<eng::Mesh>(mesh);
    out->SetTriangles(std::move(shuffled), 0);
    return out;
}

void TimeSplitCap(benchmark::State& state, const eng::Mesh& mesh) {
    const int triangles = mesh.indexCount() / 3;
    game::KesimTamponu buffers;
    // The first cut of a mesh also works out what the split keeps with it (SplitTable).
    game::KesmeAlgoritmalari::BolVeKapat(buffers, mesh, Vec3(1.0f), Tilted(3));
    Timer timer(state);
    int i = 0;
    double crossing = 0.0;
    for (auto _ : state) {
        const eng::Plane plane = Tilted(i++);
        timer.Time([&] {
            const bool divided =
                game::KesmeAlgoritmalari::BolVeKapat(buffers, mesh, Vec3(1.0f), plane);
            benchmark::DoNotOptimize(divided);
            benchmark::DoNotOptimize(buffers.sagTarafUcgenleri.data());
            benchmark::ClobberMemory();
        });
        crossing += static_cast<double>(buffers.kesimNoktalari.size());
    }
    timer.Report(triangles);
    // The cap's size: each crossing triangle gives the section two cut points.
    const double runs = static_cast<double>(state.iterations());
    state.counters["crossing_tris"] = runs > 0 ? crossing / runs : 0.0;
}

void SplitCap(benchmark::State& state) {
    TimeSplitCap(state, *SphereOf(static_cast<int>(state.range(0))));
}

void SplitCapShuffled(benchmark::State& state) {
    TimeSplitCap(state, *Shuffled(*SphereOf(static_cast<int>(state.range(0)))));
}

// What the split works out once per mesh and keeps with it, and its size.
void SplitTable(benchmark::State& state) {
    const auto mesh = SphereOf(static_cast<int>(state.range(0)));
    Timer timer(state);
    std::size_t bytes = 0;
    for (auto _ : state) {
        timer.Time([&] {
            const auto table = game::IlkKullanimTablosu::Kur(*mesh);
            bytes = table->bellek();
            benchmark::DoNotOptimize(table.get());
        });
    }
    timer.Report(mesh->indexCount() / 3);
    state.counters["kb"] = static_cast<double>(bytes) / 1024.0;
    state.counters["bytes_per_tri"] = static_cast<double>(bytes) / (mesh->indexCount() / 3);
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

// A loose box as the levels have them (body, convex collider) made of the sphere.
eng::Ref<eng::SceneObject> LooseSphere(const std::shared_ptr<eng::Mesh>& mesh,
                                       const std::shared_ptr<eng::Material>& material) {
    auto o = eng::SceneObject::Create("Kutu");
    o->transform()->SetPosition(Vec3(0.0f, 2.0f, 0.0f));
    o->AddComponent<eng::MeshFilter>()->SetSharedMesh(mesh);
    o->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(material);
    o->AddComponent<eng::MeshCollider>()->SetConvex(true);
    o->AddComponent<eng::Body>();
    return o;
}

void WholeCut(benchmark::State& state) {
    eng::HeadlessHost host;
    host.LoadScene([] {
        auto camera = eng::SceneObject::Create("Main Camera");
        camera->SetTag(eng::Camera::kMainCameraTag);
        camera->transform()->SetPosition(Vec3(0.0f, 2.0f, -10.0f));
        camera->AddComponent<eng::Camera>();
    });
    auto mesh = SphereOf(static_cast<int>(state.range(0)));
    const int triangles = mesh->indexCount() / 3;
    auto material = std::make_shared<eng::Material>("Dis", eng::Color(0.5f, 0.5f, 0.5f, 1.0f));
    const std::vector<std::shared_ptr<eng::Material>> materials{
        material, std::make_shared<eng::Material>("Ic")};
    eng::PhysicsWorld& world = eng::PhysicsWorld::Get();
    eng::GpuMeshData upload;
    Timer timer(state);
    int i = 0;
    for (auto _ : state) {
        auto target = LooseSphere(mesh, material);
        world.PhysicsStep(0.02f);  // in the world, as it is when the blade reaches it
        const eng::Plane plane(Tilted(i++).normal, target->transform()->position());
        eng::Ref<eng::Transform> piece;
        timer.Time([&] {
            piece = game::KesmeAlgoritmalari::KupKes(target, plane, materials);
            world.PhysicsStep(0.02f);
            upload.Build(*target->GetComponent<eng::MeshFilter>()->sharedMesh());
            benchmark::DoNotOptimize(upload.outlineNormals().data());
            upload.Build(*piece->GetComponent<eng::MeshFilter>()->sharedMesh());
            benchmark::DoNotOptimize(upload.outlineNormals().data());
        });
        eng::Destroy(piece->gameObject());
        eng::Destroy(target);
        eng::Engine::Current().DestroyMarkedNow();
        world.Flush();
    }
    timer.Report(triangles);
}

}  // namespace

BENCHMARK(SplitCapShuffled)
    ->Arg(20000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(WholeCut)->Arg(1000)->Arg(20000)->Arg(100000)->UseManualTime()->Unit(
    benchmark::kMicrosecond);
BENCHMARK(SplitCap)->Arg(1000)->Arg(20000)->Arg(100000)->UseManualTime()->Unit(
    benchmark::kMicrosecond);
BENCHMARK(SplitTable)->Arg(20000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Kes)->Arg(1000)->Arg(20000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
