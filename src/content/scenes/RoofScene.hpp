#pragma once

#include <vector>

#include "content/rig/CameraRig.hpp"
#include "platform/math/Types.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {
class DusmanCetesi;
class GameControl;
}  // namespace game

namespace content {

class StageStarter;

struct RoofSceneOptions {
    // Feet of the enemies (root placed kEnemyPelvisHeight above). Empty: three in a loose row.
    std::vector<eng::Vec3> enemyFeet;
    // The gang sets off this long after the start; negative: it waits for StageStarter.
    float wakeDelay = 1.0f;
};

// A playable roof: the camera rig at a stop with a gang of ragdoll enemies in front of it,
// the game controller with its praise word, and play already allowed (a level running, the
// camera arrived). Swipe across an enemy and the katana flies.
struct RoofScene {
    static constexpr eng::Vec3 kDurak{0.0f, 2.4f, -5.0f};  // the camera stop

    CameraRig rig;
    eng::Ref<game::GameControl> gc;
    eng::Ref<eng::SceneObject> durak;
    eng::Ref<game::DusmanCetesi> cete;
    eng::Ref<StageStarter> starter;
    std::vector<eng::Ref<eng::SceneObject>> enemies;
    eng::Ref<eng::SceneObject> roof;
    eng::Ref<eng::SceneObject> bonusText;
};

// Builds the roof scene into the current scene (call from a scene builder).
RoofScene BuildRoofScene(const RoofSceneOptions& options = {});

// The enemies' default feet positions.
std::vector<eng::Vec3> DefaultRoofEnemyFeet();

}  // namespace content
