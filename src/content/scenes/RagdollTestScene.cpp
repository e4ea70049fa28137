/*
 * Assembles a stage on which ragdolls can be tried without the game controller. Each enemy goes
 * into two lists, the one in the test controls and the gang's, and both must hold the same
 * objects. BuildTestRoof stands apart so that other scenes can use the same ground.
 */
#include "content/scenes/RagdollTestScene.hpp"

#include <memory>

#include "content/enemy/EnemyPrefab.hpp"
#include "content/enemy/RagdollTestControls.hpp"
#include "content/meshes/MeshShapes.hpp"
#include "content/palette/DeadMaterials.hpp"
#include "core/GameControl.hpp"
#include "enemies/DusmanCetesi.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/scene/Prefab.hpp"
#include "platform/scene/Transform.hpp"

namespace content {

eng::Ref<eng::SceneObject> BuildTestRoof(eng::Vec3 topCenter, eng::Vec3 size) {
    eng::Ref<eng::SceneObject> roof = eng::SceneObject::Create("Cati");
    roof->SetTag("Bina");
    // The object's origin is the box's centre, so it sits half the height below the wanted top:
    // top 0 and height 1 give a centre at -0.5. The collider and the mesh take the same size and
    // so stay aligned.
    roof->transform()->SetPosition(topCenter - eng::Vec3(0.0f, size.y * 0.5f, 0.0f));
    roof->AddComponent<eng::BoxCollider>()->SetSize(size);
    roof->AddComponent<eng::MeshFilter>()->SetSharedMesh(MeshShapes::Box(size));
    roof->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(
        std::make_shared<eng::Material>("cati", eng::Color(0.55f, 0.55f, 0.6f, 1.0f)));
    return roof;
}

void BuildRagdollTestScene() {
    // Cut faces and the dead colour, when no game controller has set them.
    EnsureDeadMaterials();

    BuildTestRoof(eng::Vec3(0.0f), eng::Vec3(24.0f, 1.0f, 40.0f));

    eng::Ref<eng::SceneObject> camera = eng::SceneObject::Create("Main Camera");
    camera->SetTag(eng::Camera::kMainCameraTag);
    camera->transform()->SetPosition({0.0f, 1.8f, -6.0f});
    // Pitched 8 degrees down from 1.8 high, the centre of the view meets the enemies, 10 units
    // off, about 0.4 above the roof.
    camera->transform()->SetRotation(eng::math::Euler(8.0f, 0.0f, 0.0f));
    camera->AddComponent<eng::Camera>();

    // Facing the camera, which looks along +z.
    const eng::Prefab enemy = EnemyPrefab();
    const eng::Quat facing = eng::math::Euler(0.0f, 180.0f, 0.0f);
    eng::Ref<eng::SceneObject> controls = eng::SceneObject::Create("RagdollTest");
    eng::Ref<RagdollTestControls> c = controls->AddComponent<RagdollTestControls>();
    // A gang at the camera's feet holds them, as in play: a severing death leaves its gang.
    eng::Ref<eng::SceneObject> gang = eng::SceneObject::Create("Cete");
    gang->transform()->SetPosition({0.0f, kEnemyPelvisHeight, -6.0f});
    eng::Ref<game::DusmanCetesi> cete = gang->AddComponent<game::DusmanCetesi>();
    const float xs[3] = {-1.6f, 0.0f, 1.6f};
    for (float x : xs) {
        // The roof's top is at y = 0, so the pelvis height alone is the right y to stand an enemy
        // on it.
        c->enemies.push_back(
            eng::Instantiate(enemy, eng::Vec3(x, kEnemyPelvisHeight, 4.0f), facing));
        cete->dusmanlar->push_back(c->enemies.back());
    }
}

}  // namespace content
