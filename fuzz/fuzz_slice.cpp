// Fuzzes the plane split: arbitrary meshes (raw float bits or small grid values, so both garbage
// and exact coincidences come up), planes, object placements and re-cuts. A cut must never
// throw, crash or leave a non-finite vertex or normal; a cut that does not divide must leave the
// mesh alone. The cap builder is also fed arbitrary cut points directly.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/app/HeadlessHost.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/scene/SceneApi.hpp"
#include "slicing/Ext.hpp"
#include "slicing/KesmeAlgoritmalari.hpp"

namespace {

using eng::Vec3;

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

bool Finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool AllFinite(const std::vector<Vec3>& vs) {
    for (const Vec3& v : vs) {
        if (!Finite(v)) return false;
    }
    return true;
}

struct Reader {
    FuzzedDataProvider& in;
    bool raw;
    float Float() {
        if (raw) return in.ConsumeFloatingPoint<float>();
        return static_cast<float>(in.ConsumeIntegralInRange<int>(-8, 8)) * 0.25f;
    }
    Vec3 Vector() {
        const float x = Float();
        const float y = Float();
        return Vec3(x, y, Float());
    }
};

void CheckPiece(const eng::Mesh& m) {
    Check(m.subMeshCount() == 2);
    Check(AllFinite(m.vertices()));
    Check(AllFinite(m.normals()));
    Check(static_cast<int>(m.normals().size()) == m.vertexCount());
    Check(Finite(m.bounds().center) && Finite(m.bounds().extents));
}

eng::HeadlessHost& Host() {
    // Warnings about degenerate input are expected by the thousand; keep them off the terminal.
    static const bool quiet = (eng::Log::SetEchoToStderr(false), true);
    (void)quiet;
    static eng::HeadlessHost host(1.0 / 3.0);
    static const int scene = host.LoadScene([] {});
    (void)scene;
    return host;
}

void FuzzCap(FuzzedDataProvider& in) {
    Reader r{in, in.ConsumeBool()};
    std::vector<game::KaydiKolayNokta> points;
    const int n = in.ConsumeIntegralInRange<int>(0, 48);
    for (int i = 0; i < n; ++i) {
        const Vec3 p = r.Vector();
        if (Finite(p)) points.emplace_back(p);  // the split only makes finite cut points
    }
    const Vec3 normal = r.Vector();
    std::vector<Vec3> neg, pos;
    const game::KapakUcgenCifti cap =
        game::Ext::KapakOlusturUcgenleriDondur(points, normal, neg, pos);
    Check(cap.negUcgenler.size() == cap.pozUcgenler.size());
    Check(cap.negUcgenler.size() % 3 == 0);
    for (int i : cap.negUcgenler)
        Check(i >= 0 && i < static_cast<int>(neg.size()));
    for (int i : cap.pozUcgenler)
        Check(i >= 0 && i < static_cast<int>(pos.size()));
    Check(neg.size() <= points.size() && pos.size() == neg.size());
}

void FuzzSplit(FuzzedDataProvider& in) {
    Reader r{in, in.ConsumeBool()};
    const int vertexCount = in.ConsumeIntegralInRange<int>(0, 40);
    std::vector<Vec3> vertices;
    for (int i = 0; i < vertexCount; ++i)
        vertices.push_back(r.Vector());
    std::vector<int> indices;
    const int triangleCount = vertexCount > 0 ? in.ConsumeIntegralInRange<int>(0, 60) : 0;
    for (int i = 0; i < triangleCount * 3; ++i) {
        indices.push_back(in.ConsumeIntegralInRange<int>(0, vertexCount - 1));
    }
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetSubMeshCount(in.ConsumeIntegralInRange<int>(1, 3));
    mesh->SetTriangles(indices, mesh->subMeshCount() - 1);

    auto o = eng::SceneObject::Create("Fuzz");
    o->transform()->SetPosition(r.Vector());
    const Vec3 euler = r.Vector() * 45.0f;
    o->transform()->SetRotation(eng::math::Euler(euler));
    Vec3 scale = r.Vector();
    if (!r.raw) scale = glm::max(glm::abs(scale), Vec3(0.25f));
    o->transform()->SetLocalScale(scale);
    o->AddComponent<eng::MeshFilter>()->SetSharedMesh(mesh);
    o->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(std::make_shared<eng::Material>());
    o->AddComponent<eng::BoxCollider>();

    auto parent = eng::SceneObject::Create("Parent");
    parent->transform()->SetPosition(r.Vector());
    const std::array<std::shared_ptr<eng::Material>, 2> materials{
        std::make_shared<eng::Material>("Dis"), std::make_shared<eng::Material>("Ic")};

    const int cuts = in.ConsumeIntegralInRange<int>(1, 4);
    std::vector<eng::Ref<eng::SceneObject>> made{o, parent};
    for (int c = 0; c < cuts && in.remaining_bytes() > 0; ++c) {
        eng::Plane plane;
        if (in.ConsumeBool()) {
            plane.normal = r.Vector();  // as given, not normalised
            plane.distance = r.Float();
        } else {
            plane = eng::Plane(r.Vector(), r.Vector());
        }
        auto before = o->GetComponent<eng::MeshFilter>()->sharedMesh();
        const int form = in.ConsumeIntegralInRange<int>(0, 2);
        eng::Ref<eng::Transform> piece;
        if (form == 2 && !r.raw) {
            // Box slicing: bodies and convex colliders join the physics world (finite input
            // only: the source keeps a convex collider on its old mesh when the plane misses).
            if (!o->GetComponent<eng::Body>()) o->AddComponent<eng::Body>();
            piece = game::KesmeAlgoritmalari::KupKes(o, plane, materials);
            if (!piece) {
                Check(o->GetComponent<eng::MeshFilter>()->sharedMesh() == before);
                continue;
            }
        } else {
            piece = form == 1 ? game::KesmeAlgoritmalari::Kes(o, plane, parent->transform())
                              : game::KesmeAlgoritmalari::Kes(o, plane);
            Check(static_cast<bool>(piece));
        }
        made.push_back(piece->gameObject());
        if (!piece->gameObject()->GetComponent<eng::MeshFilter>()) {  // the placeholder
            Check(piece->gameObject()->name() == "Object");
            Check(glm::length(piece->position()) < 1.0f || form == 1);
            Check(o->GetComponent<eng::MeshFilter>()->sharedMesh() == before);
            continue;
        }
        CheckPiece(*o->GetComponent<eng::MeshFilter>()->sharedMesh());
        CheckPiece(*piece->gameObject()->GetComponent<eng::MeshFilter>()->sharedMesh());
        if (in.ConsumeBool()) o = piece->gameObject();  // go on with the other piece
    }
    for (auto& m : made)
        eng::Destroy(m);
    eng::Engine::Current().DestroyMarkedNow();  // gone before any physics step simulates them
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::HeadlessHost& host = Host();
    FuzzedDataProvider in(data, size);
    if (in.ConsumeIntegralInRange<int>(0, 3) == 0) {
        FuzzCap(in);
    } else {
        FuzzSplit(in);
    }
    host.Step();  // lets the placeholders' delayed destroys come due
    return 0;
}
