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

class StageFlow;

struct StagesSceneOptions {
    bool waitForTap = true;     // false: the run starts by itself a moment after loading
    bool autoContinue = false;  // take the one continue by itself after a loss
};

// A short level across five roofs: a start stop, a jump pad that leaps the camera over a gap,
// three gang stages (the second with a barrel by its gang, the third armoured), a stop just
// past the second gang's stop that the camera has already overtaken when that stage is
// cleared (so the stage camera advances twice there), and a last stop under a finish arch.
struct StagesScene {
    enum Stop : int { kStart = 0, kJumpPad, kGang1, kGang2, kBehind, kGang3, kLast, kStopCount };

    CameraRig rig;
    eng::Ref<game::GameControl> gc;
    std::vector<eng::Ref<eng::SceneObject>> stops;  // in travel order
    std::vector<eng::Ref<game::DusmanCetesi>> gangs;
    std::vector<eng::Ref<eng::SceneObject>> enemies;
    eng::Ref<eng::SceneObject> barrel;
    eng::Ref<eng::SceneObject> fallZone;
    eng::Ref<eng::SceneObject> bonusText;
    eng::Ref<StageFlow> flow;
};

StagesScene BuildStagesScene(const StagesSceneOptions& options = {});

}  // namespace content
