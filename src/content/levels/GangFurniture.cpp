#include "content/levels/GangFurniture.hpp"

#include "content/enemy/EnemyPrefab.hpp"
#include "content/levels/HostagePrefab.hpp"
#include "enemies/DusmanCetesi.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/scene/Transform.hpp"

namespace content {
namespace {

eng::Vec3 Place(eng::Vec3 p, bool turned) {
    return turned ? eng::Vec3(-p.x, p.y, -p.z) : p;
}

}  // namespace

void FurnishGang(const GangData& gang, eng::Ref<eng::SceneObject> stop,
                 eng::Ref<eng::SceneObject> root, bool turned, LevelPalette& palette) {
    eng::Ref<game::DusmanCetesi> cete = stop->AddComponent<game::DusmanCetesi>();
    const eng::Prefab enemy = EnemyPrefab();
    // The builder works with the root at the origin: world and template places agree here.
    const eng::Quat facing = eng::math::Euler(0.0f, turned ? 0.0f : 180.0f, 0.0f);
    for (const EnemyData& e : gang.enemies) {
        eng::Ref<eng::SceneObject> dusman = eng::Instantiate(
            enemy, Place(e.feet, turned) + eng::Vec3(0.0f, kEnemyPelvisHeight, 0.0f), facing,
            stop->transform());
        cete->dusmanlar->push_back(dusman);
    }
    if (gang.hostage) {
        eng::Ref<eng::SceneObject> rehine =
            eng::Instantiate(HostagePrefab(palette), Place(*gang.hostage, turned),
                             eng::math::Euler(0.0f, turned ? 0.0f : 180.0f, 0.0f),
                             root->transform());
        cete->rehine = rehine;
    }
}

}  // namespace content
