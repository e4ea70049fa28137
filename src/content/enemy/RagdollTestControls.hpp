#pragma once

#include <vector>

#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"

namespace content {

// Keyboard driver of the ragdoll test scene: 1/2/3 select an enemy, W wakes it, H, T and L cut
// its head, torso or next limb with a plane through the part, the way a stroke would.
class RagdollTestControls : public eng::Component {
public:
    std::vector<eng::Ref<eng::SceneObject>> enemies;
    int selected = 0;

    void Update() override;

    void Wake(int enemy);
    bool CutHead(int enemy);
    bool CutTorso(int enemy);
    bool CutLimb(int enemy);  // the next limb of the enemy, in a fixed round

    // The plane through `point`, the point one unit along world x from it, and the main camera
    // (as a stroke's two ends and the camera make it), cutting `part`.
    static bool CutThrough(eng::Ref<eng::SceneObject> part, eng::Vec3 point);

private:
    eng::Ref<eng::SceneObject> Enemy(int enemy) const;
    int nextLimb_ = 0;
};

}  // namespace content
