/*
 * Attaches one gang to an existing stop and its building. Enemies become children of the stop and
 * are listed in the DusmanCetesi added to it, while the barrel, hostage and fall zones go under
 * the building's root. Places from the file pass through the same half turn as the building's
 * geometry, so gang and building stay aligned.
 */
#include "content/levels/GangFurniture.hpp"

#include <map>
#include <tuple>

#include "content/enemy/ArmourPieces.hpp"
#include "content/enemy/EnemyPrefab.hpp"
#include "content/levels/HostagePrefab.hpp"
#include "content/props/BarrelPrefab.hpp"
#include "effects/InfoParmak.hpp"
#include "enemies/DusmanCetesi.hpp"
#include "enemies/DusmeKontrol.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/Transform.hpp"

namespace content {
namespace {

// Negates x and z and keeps the height, as a half turn does.
eng::Vec3 Place(eng::Vec3 p, bool turned) {
    return turned ? eng::Vec3(-p.x, p.y, -p.z) : p;
}

// The tutorial's finger shows once the camera has come this close to the gang's stop.
const eng::Vec3 kFingerTrigger{14.0f, 8.0f, 14.0f};

}  // namespace

void FurnishGang(const GangData& gang, eng::Ref<eng::SceneObject> stop,
                 eng::Ref<eng::SceneObject> root, bool turned, LevelPalette& palette) {
    eng::Ref<game::DusmanCetesi> cete = stop->AddComponent<game::DusmanCetesi>();
    // The builder works with the root at the origin: world and template places agree here.
    const eng::Quat facing = eng::math::Euler(0.0f, turned ? 0.0f : 180.0f, 0.0f);
    // One template per armour mix in the gang.
    std::map<std::tuple<int, int, int, int>, eng::Prefab> prefabs;
    for (const EnemyData& e : gang.enemies) {
        // Enemies with the same four armour values share a template, so three alike and one
        // different need two.
        const auto key =
            std::make_tuple(e.armour.head, e.armour.chest, e.armour.shoulders, e.armour.legs);
        auto it = prefabs.find(key);
        if (it == prefabs.end()) {
            const EnemyArmour chances{e.armour.head, e.armour.chest, e.armour.shoulders,
                                      e.armour.legs};
            it = prefabs.emplace(key, EnemyPrefab(chances)).first;
        }
        // The data gives the place of the feet, so the enemy is raised by the pelvis height to
        // stand on it.
        eng::Ref<eng::SceneObject> dusman = eng::Instantiate(
            it->second, Place(e.feet, turned) + eng::Vec3(0.0f, kEnemyPelvisHeight, 0.0f), facing,
            stop->transform());
        cete->dusmanlar->push_back(dusman);
    }
    if (gang.barrel) {
        cete->varil = eng::Instantiate(BarrelPrefab(), Place(*gang.barrel, turned), eng::kIdentity,
                                       root->transform());
    }
    if (gang.hostage) {
        cete->rehine = eng::Instantiate(HostagePrefab(palette), Place(*gang.hostage, turned),
                                        facing, root->transform());
    }
    for (const BoxData& zone : gang.fallZones) {
        // Only the zone's centre is turned, as its box covers the same space after a half turn.
        eng::Ref<eng::SceneObject> o = eng::SceneObject::Create("DusmeBolgesi", root->transform());
        o->transform()->SetLocalPosition(Place(zone.at, turned));
        eng::Ref<eng::BoxCollider> box = o->AddComponent<eng::BoxCollider>();
        box->SetSize(zone.size);
        box->SetTrigger(true);
        o->AddComponent<game::DusmeKontrol>();
    }
    if (gang.tutorialFinger) {
        // The trigger is on the stop itself and centred there, so it reaches 7 to each side in x
        // and z and 4 up and down.
        eng::Ref<eng::BoxCollider> box = stop->AddComponent<eng::BoxCollider>();
        box->SetSize(kFingerTrigger);
        box->SetTrigger(true);
        stop->AddComponent<game::InfoParmak>();
    }
}

}  // namespace content
