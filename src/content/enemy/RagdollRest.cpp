#include "content/enemy/RagdollRest.hpp"

#include <glm/glm.hpp>

#include "enemies/RagdolKontrol.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"

namespace content {

void RagdollRest::Restart() {
    marks_.clear();
    still_ = 0.0f;
    ready_ = false;
    // Taken afresh each time: what hangs below now, and the parts cut away from it that are
    // still about (they lie against the remains and would keep them awake); a part gone drops
    // out.
    std::vector<eng::Ref<eng::Body>> bodies = gameObject()->GetComponentsInChildren<eng::Body>();
    const eng::Vec3 root = transform()->position();
    for (const eng::Ref<eng::Body>& b : own_) {
        // One that went off the roof no longer lies against anything of ours.
        if (!b || glm::length(b->transform()->position() - root) > pieceReach) continue;
        bool listed = false;
        for (const eng::Ref<eng::Body>& o : bodies)
            listed = listed || o.get() == b.get();
        if (!listed) bodies.push_back(b);
    }
    for (const eng::Ref<eng::Body>& b : bodies) {
        eng::Ref<eng::Transform> t = b->transform();
        marks_.push_back({b, t->position(), t->rotation(), t->position()});
    }
}

bool RagdollRest::Moved(const Mark& m, bool root) const {
    eng::Body* b = m.body.get();
    if (b == nullptr) return false;  // cut away and gone
    eng::Ref<eng::Transform> t = b->transform();
    const float moved = glm::length(t->position() - m.position);
    if (!root) return moved > limbDistance;
    return moved > stillDistance || eng::math::Angle(t->rotation(), m.rotation) > stillAngle;
}

void RagdollRest::Start() {
    own_ = gameObject()->GetComponentsInChildren<eng::Body>();
    controller_ = GetComponent<game::RagdolKontrol>();
}

void RagdollRest::FixedUpdate() {
    // The living enemy's gait is its own business.
    if (auto rk = controller_.get(); rk && rk->YasiyorMu) {
        marks_.clear();
        return;
    }
    if (marks_.empty()) {
        Restart();
        if (!limbsLoosened_) {
            limbsLoosened_ = true;
            for (const eng::Ref<eng::Body>& limb : looseLimbs) {
                for (const Mark& m : marks_) {
                    if (m.body.get() != limb.get()) eng::Physics::IgnoreCollision(limb, m.body);
                }
            }
        }
        return;
    }
    bool awake = false;
    bool pushed = false;
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        if (Moved(marks_[i], i == 0)) {
            Restart();
            return;
        }
        Mark& m = marks_[i];
        eng::Body* b = m.body.get();
        if (b == nullptr) continue;
        const eng::Vec3 now = b->transform()->position();
        if (glm::length(now - m.last) > stepDistance) pushed = true;
        m.last = now;
        if (b->IsSleeping()) continue;
        awake = true;
        if (i == 0 && glm::length(b->velocity()) > wakeSpeed) pushed = true;
    }
    if (!awake) return;
    // Once still, it goes back to sleep whenever a neighbour's island wakes it without
    // pushing it: ragdolls lying against each other then all end up asleep in the same step.
    // A push (the root set moving, or any part moved within the last step) is left to play out:
    // it moves the ragdoll and the watch starts over.
    if (pushed) {
        ready_ = false;
        still_ = 0.0f;
        return;
    }
    if (!ready_) {
        still_ += eng::Time::deltaTime();
        if (still_ < stillSeconds) return;
        ready_ = true;
    }
    for (const Mark& m : marks_) {
        if (eng::Body* b = m.body.get()) b->Sleep();
    }
}

}  // namespace content
