/*
 * Sorts added meshes into lists keyed by palette name and joins them into one mesh with a sub-mesh
 * per name. Add and Box fill the lists, Merged turns them into a Look, and Show makes a scene
 * object from a Look; Build does the last two in a row. A Look holds colour names and no
 * materials, so it can be kept and shown again with another palette.
 */
#include "content/levels/MeshBatch.hpp"

#include "content/meshes/MeshShapes.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/scene/Transform.hpp"

namespace content {

void MeshBatch::Add(const std::shared_ptr<eng::Mesh>& mesh, const std::string& color, eng::Vec3 at,
                    float yaw) {
    if (!collect_) return;
    // An unmoved part is stored as the caller's own mesh, so a change made to it before merging
    // shows up in the result.
    if (yaw == 0.0f && at == eng::Vec3(0.0f)) {
        parts_[color].push_back(mesh);
        return;
    }
    const eng::Quat turn = eng::math::Euler(0.0f, yaw, 0.0f);
    // Works on a copy, since the source mesh may be in use elsewhere; the vertex order stays, so
    // its triangles still fit.
    std::vector<eng::Vec3> v = mesh->vertices();
    for (eng::Vec3& p : v)
        p = at + turn * p;
    auto moved = std::make_shared<eng::Mesh>();
    moved->SetVertices(std::move(v));
    moved->SetTriangles(mesh->triangles());
    parts_[color].push_back(moved);
}

void MeshBatch::Box(eng::Vec3 center, eng::Vec3 size, const std::string& color, float yaw) {
    if (!collect_) return;
    if (yaw == 0.0f) {
        parts_[color].push_back(MeshShapes::Box(size, center));
    } else {
        Add(MeshShapes::Box(size), color, center, yaw);
    }
}

eng::Ref<eng::SceneObject> MeshBatch::Build(const std::string& name,
                                            eng::Ref<eng::Transform> parent,
                                            LevelPalette& palette) const {
    return Show(Merged(), name, parent, palette);
}

MeshBatch::Look MeshBatch::Merged() const {
    std::vector<std::shared_ptr<eng::Mesh>> meshes;
    std::vector<int> subMeshOf;
    Look look;
    for (const auto& [color, list] : parts_) {
        for (const auto& m : list) {
            meshes.push_back(m);
            // The count before the push below is this colour's index: two "brick" parts and one
            // "glass" part give {0, 0, 1}.
            subMeshOf.push_back(static_cast<int>(look.colors.size()));
        }
        look.colors.push_back(color);
    }
    look.mesh = MeshShapes::Merge(meshes, subMeshOf);
    return look;
}

eng::Ref<eng::SceneObject> MeshBatch::Show(const Look& look, const std::string& name,
                                           eng::Ref<eng::Transform> parent, LevelPalette& palette) {
    std::vector<std::shared_ptr<eng::Material>> materials;
    for (const std::string& color : look.colors)
        materials.push_back(palette.Get(color));
    eng::Ref<eng::SceneObject> obje = eng::SceneObject::Create(name, parent);
    obje->AddComponent<eng::MeshFilter>()->SetSharedMesh(look.mesh);
    obje->AddComponent<eng::MeshRenderer>()->SetSharedMaterials(std::move(materials));
    return obje;
}

}  // namespace content
