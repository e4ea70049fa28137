#pragma once

#include <vector>

#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"

namespace eng {
class Body;
}
namespace game {
class RagdolKontrol;
}

namespace content {

// Puts a dead enemy's ragdoll to sleep once it lies still. The physics' own sleep test looks at
// speeds, and a lying ragdoll's light arms keep shivering in place at their joint limits and
// against its own body for as long as one watches; this looks at where the bodies are
// instead: once the root has moved less than `stillDistance` and turned less than `stillAngle`,
// and no other part has moved more than `limbDistance`, for `stillSeconds`, the whole ragdoll
// sleeps. Whatever hits it wakes it as before, and the watch starts over. Parts cut away
// from it stay in the watch for as long as they are about: the remains of an enemy cut apart
// and its pieces lying beside them sleep together.
// Dead, the `looseLimbs` stop colliding with the rest of their own ragdoll: a light forearm
// caught against the torso or hips is pumped by the contact and flails for good.
class RagdollRest : public eng::Component {
public:
    float stillSeconds = 0.5f;
    float stillDistance = 0.02f;  // metres
    float stillAngle = 5.0f;      // degrees
    float limbDistance = 0.05f;   // metres
    float wakeSpeed = 0.5f;       // m/s: a root this fast was pushed, not just woken
    float stepDistance = 0.01f;   // metres a part may move in one step and count as still
    float pieceReach = 3.0f;      // metres: a part cut away and farther off is not watched
    std::vector<eng::Ref<eng::Body>> looseLimbs;

    void Start() override;
    void FixedUpdate() override;

private:
    struct Mark {
        eng::Ref<eng::Body> body;
        eng::Vec3 position{0.0f};
        eng::Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        eng::Vec3 last{0.0f};  // where it was at the previous step
    };
    void Restart();
    bool Moved(const Mark& m, bool root) const;  // since the watch began

    std::vector<Mark> marks_;                   // the root's first
    std::vector<eng::Ref<eng::Body>> own_;      // every body it had at the start, cut away or not
    eng::Ref<game::RagdolKontrol> controller_;  // gone once the enemy is dead for good
    float still_ = 0.0f;
    bool ready_ = false;  // has lain still long enough
    bool limbsLoosened_ = false;
};

}  // namespace content
