/*
 * Models the armour meshes, hangs a hidden copy of each on the enemy's limbs and prepares the
 * template of its broken form. MakeArmourLook gathers the meshes and the two materials; AddArmour
 * hands them to Piece once per slot and stores the results in a Zirhlar on the root. Limbs are
 * found by path, so the body must be fully built first and its object names must match the paths
 * here. Each mesh is modelled in the frame of the limb mesh that carries it.
 */
#include "content/enemy/ArmourPieces.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/meshes/MeshShapes.hpp"
#include "enemies/Zirh.hpp"
#include "enemies/Zirhlar.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/scene/Prefab.hpp"
#include "platform/scene/Transform.hpp"

namespace content {
namespace {

using eng::Ref;
using eng::SceneObject;
using eng::Vec3;
using MeshPtr = std::shared_ptr<eng::Mesh>;
using MaterialPtr = std::shared_ptr<eng::Material>;

// A dome over the skull with a rim, flat underneath.
MeshPtr Helmet() {
    // The last list gives a material slot per merged part: 0 is steel and 1 is trim, the order in
    // which Piece sets the materials. The dome's peak at 0.31 clears the hair, whose top is at
    // 0.22 + 0.06 = 0.28 in the head's frame.
    return MeshShapes::Merge(
        {MeshShapes::Revolve(0.31f, 0.17f,
                             {{0.30f, 0.06f, 0.065f},
                              {0.28f, 0.11f, 0.118f},
                              {0.245f, 0.14f, 0.15f},
                              {0.2f, 0.15f, 0.16f},
                              {0.175f, 0.15f, 0.16f}},
                             8),
         MeshShapes::Box({0.05f, 0.02f, 0.02f}, {0.0f, 0.2f, 0.17f}),
         MeshShapes::Revolve(0.18f, 0.15f, {{0.175f, 0.17f, 0.18f}, {0.155f, 0.17f, 0.18f}}, 8)},
        {0, 1, 1});
}

// A plate over the chest and belly with a raised ridge down the middle.
MeshPtr Breastplate() {
    // Sized to stand clear of the 0.36 by 0.22 torso: 0.02 at each side, 0.025 at front and back.
    // The ridge reaches z = 0.145 + 0.015 = 0.16, which is 0.025 proud of the plate's face at
    // 0.135.
    return MeshShapes::Merge({MeshShapes::Box({0.4f, 0.36f, 0.27f}, {0.0f, 0.31f, 0.0f}),
                              MeshShapes::Box({0.06f, 0.3f, 0.03f}, {0.0f, 0.31f, 0.145f}),
                              MeshShapes::Box({0.42f, 0.05f, 0.29f}, {0.0f, 0.14f, 0.0f})},
                             {0, 1, 1});
}

// A rounded cap over the top of the upper arm.
MeshPtr Pauldron() {
    return MeshShapes::Merge({MeshShapes::Revolve(0.07f, -0.07f,
                                                  {{0.05f, 0.07f, 0.07f},
                                                   {0.0f, 0.095f, 0.095f},
                                                   {-0.05f, 0.1f, 0.1f},
                                                   {-0.07f, 0.1f, 0.1f}},
                                                  6),
                              MeshShapes::Box({0.2f, 0.02f, 0.2f}, {0.0f, -0.08f, 0.0f})},
                             {0, 1});
}

// A faceted guard around the thigh.
MeshPtr ThighGuard() {
    // A radius of 0.1 leaves 0.025 around the thigh's 0.075; thickening the thigh past that would
    // push it through the guard.
    return MeshShapes::Merge({MeshShapes::Capsule(0.1f, 0.3f, 1, {0.0f, -0.2f, 0.0f}, 6, 1),
                              MeshShapes::Box({0.21f, 0.03f, 0.21f}, {0.0f, -0.07f, 0.0f})},
                             {0, 1});
}

}  // namespace

std::shared_ptr<const ArmourLook> MakeArmourLook() {
    auto a = std::make_shared<ArmourLook>();
    a->steel = std::make_shared<eng::Material>("zirh celik", eng::Color(0.66f, 0.7f, 0.76f, 1.0f),
                                               eng::Shading::Toon);
    a->trim = std::make_shared<eng::Material>("zirh kenar", eng::Color(0.85f, 0.68f, 0.25f, 1.0f),
                                              eng::Shading::Toon);
    a->helmet = Helmet();
    a->breastplate = Breastplate();
    a->pauldron = Pauldron();
    a->thighGuard = ThighGuard();
    return a;
}

namespace {

// The broken piece: chunky plates cut from the piece's own surface, each a loose body, that
// scatter and drop. Built from the piece's triangles so every kind breaks in its own shape.
eng::Prefab ShatteredTemplate(std::string name, MeshPtr mesh,
                              std::shared_ptr<const ArmourLook> look) {
    // The mesh and look are captured as shared pointers, so they stay alive as long as the
    // template does.
    return eng::Prefab(name, [mesh, look](Ref<SceneObject> root) {
        const std::vector<Vec3>& v = mesh->vertices();
        const std::vector<int> tris = mesh->triangles();
        const eng::Bounds b = mesh->bounds();
        // Plate size follows the piece's largest extent. For the breastplate that is the 0.42 wide
        // lower band, giving plates of about 0.134 by 0.108 by 0.038.
        const float boy = std::max({b.size().x, b.size().y, b.size().z}) * 0.32f;
        const int adet = static_cast<int>(tris.size() / 3);
        const int parca = std::min(adet, 7);
        for (int i = 0; i < parca; ++i) {
            // Spreads the picks evenly over the triangle list: 36 triangles and 7 plates give 0,
            // 5, 10, 15, 20, 25 and 30. With fewer than 7 triangles each is used once, and with
            // none the loop never runs, so there is no division by zero.
            const int t = (i * adet) / parca;
            const Vec3 a = v[static_cast<std::size_t>(tris[static_cast<std::size_t>(t * 3)])];
            const Vec3 c = v[static_cast<std::size_t>(tris[static_cast<std::size_t>(t * 3 + 1)])];
            const Vec3 d = v[static_cast<std::size_t>(tris[static_cast<std::size_t>(t * 3 + 2)])];
            const Vec3 orta = (a + c + d) / 3.0f;
            Vec3 n = glm::cross(c - a, d - a);
            // A sliver triangle has a cross product near zero, which cannot be normalized; up
            // stands in for it.
            n = glm::length(n) > 1e-9f ? glm::normalize(n) : eng::kUp;
            Ref<SceneObject> o = SceneObject::Create("ZirhParcasi", root->transform());
            o->transform()->SetLocalPosition(orta);
            // Turns the plate's thin z side along the normal. The up hint changes for faces that
            // point nearly straight up or down, where it would be parallel to the normal and leave
            // the rotation undefined.
            o->transform()->SetLocalRotation(
                eng::math::LookRotation(n, std::abs(n.y) > 0.9f ? eng::kForward : eng::kUp));
            const Vec3 olcu(boy, boy * 0.8f, boy * 0.28f);
            o->AddComponent<eng::MeshFilter>()->SetSharedMesh(MeshShapes::Box(olcu));
            o->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(i % 3 == 2 ? look->trim
                                                                               : look->steel);
            o->AddComponent<eng::BoxCollider>()->SetSize(olcu);
            Ref<eng::Body> govde = o->AddComponent<eng::Body>();
            govde->SetMass(0.3f);
            govde->SetVelocity(n * 2.5f + eng::kUp * 1.5f);
            // The cross product vanishes when the normal is vertical; the constant turn about y
            // keeps such plates spinning too.
            govde->SetAngularVelocity(glm::cross(n, eng::kUp) * 8.0f + Vec3(0.0f, 3.0f, 0.0f));
        }
    });
}

// Returns an empty Ref when the path finds nothing, so a renamed limb loses its armour without any
// error. The piece hangs under the limb's mesh object, while zirhParent is that mesh's parent, the
// limb object itself: for RightUpLeg/sag_bacak_ust it is RightUpLeg.
Ref<SceneObject> Piece(const Ref<SceneObject>& root, const char* meshPath, const char* name,
                       const MeshPtr& mesh, const char* shatteredName,
                       const std::shared_ptr<const ArmourLook>& look) {
    Ref<eng::Transform> uzuvMesh = root->transform()->Find(meshPath);
    Ref<eng::Transform> parca = uzuvMesh ? uzuvMesh->parent() : Ref<eng::Transform>{};
    if (!uzuvMesh || !parca) return {};
    Ref<SceneObject> o = SceneObject::Create(name, uzuvMesh);
    o->AddComponent<eng::MeshFilter>()->SetSharedMesh(mesh);
    o->AddComponent<eng::MeshRenderer>()->SetSharedMaterials({look->steel, look->trim});
    Ref<game::Zirh> z = o->AddComponent<game::Zirh>();
    z->zirhParent = parca->gameObject();
    z->parcaliSablon = ShatteredTemplate(shatteredName, mesh, look);
    o->SetActive(false);
    return o;
}

}  // namespace

// Needs a non-null look, which is dereferenced at once. The percentages are passed on unchecked,
// and a slot whose limb was not found is left holding an empty Ref.
void AddArmour(const Ref<SceneObject>& root, const EnemyArmour& chances,
               const std::shared_ptr<const ArmourLook>& look) {
    const ArmourLook& a = *look;
    Ref<game::Zirhlar> z = root->AddComponent<game::Zirhlar>();
    z->kafaZirhOrani = chances.head;
    z->gogusZirhOrani = chances.chest;
    z->omuzZirhOrani = chances.shoulders;
    z->bacakZirhOrani = chances.legs;
    z->kafaZirh = Piece(root, "GovdeVeUzuv/UstGovde/Neck/Head/kafa", "KafaZirh", a.helmet,
                        "KafaZirhKirik", look);
    z->gogusZirh =
        Piece(root, "GovdeVeUzuv/govde", "GogusZirh", a.breastplate, "GogusZirhKirik", look);
    z->sagOmuzZirh = Piece(root, "GovdeVeUzuv/UstGovde/RightShoulder/RightArm/sag_kol_ust",
                           "SagOmuzZirh", a.pauldron, "OmuzZirhKirik", look);
    z->solOmuzZirh = Piece(root, "GovdeVeUzuv/UstGovde/LeftShoulder/LeftArm/sol_kol_ust",
                           "SolOmuzZirh", a.pauldron, "OmuzZirhKirik", look);
    z->sagBacakZirh = Piece(root, "RightUpLeg/sag_bacak_ust", "SagBacakZirh", a.thighGuard,
                            "BacakZirhKirik", look);
    z->solBacakZirh = Piece(root, "LeftUpLeg/sol_bacak_ust", "SolBacakZirh", a.thighGuard,
                            "BacakZirhKirik", look);
}

}  // namespace content
