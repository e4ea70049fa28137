#pragma once

#include <cstdint>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/Collision.hpp"
#include "platform/scene/Ref.hpp"

namespace eng {
class Body;
class Collider;
class SceneObject;
}  // namespace eng

namespace eng::detail {

struct ColliderState;

// Turns the dispatcher's contact manifolds into trigger and contact events. Pairs are kept
// per collider pair between steps; a pair not seen in a step (because a collider, body or
// object went away, or the shapes parted) gets its exit.
class ContactTracker {
public:
    // Distance below which two solid shapes count as touching.
    static constexpr float kContactOffset = 0.01f;

    // `attachments` changes whenever a collider is attached to or taken off a body; pairs
    // kept from the last step refill who their sides are only when it did.
    void Collect(btCollisionDispatcher& dispatcher, std::uint64_t attachments);
    void Deliver();
    void Clear();
    std::size_t pairCount() const { return pairs_.size(); }

private:
    struct Side {
        Ref<Collider> collider;
        Ref<SceneObject> object;      // the collider's object
        Ref<SceneObject> bodyObject;  // the body's object when it is another one
        Ref<Body> body;
    };
    struct Pair {
        std::uint64_t keyA = 0, keyB = 0;
        bool trigger = false;
        bool seen = false;
        bool fresh = true;         // enter not sent yet
        bool quiet = false;        // this step: no component on either side reads its points
        std::uint64_t filled = 0;  // attachments the sides were filled at; 0: not yet
        Side a, b;
        Collision toA, toB;  // what each side receives
    };
    struct Key {
        std::uint64_t a, b;
        bool trigger;
        bool operator==(const Key&) const = default;
    };
    // Open addressing, at most half full: the look-ups of a step stay in a few cache lines.
    struct Slot {
        Key key{0, 0, false};
        std::uint32_t pair = kNoPair;
    };
    static constexpr std::uint32_t kNoPair = 0xFFFFFFFFu;
    static std::size_t HashOf(const Key& k) {
        const std::uint64_t h =
            (k.a * 0x9E3779B97F4A7C15ull ^ (k.b + k.trigger)) * 0xFF51AFD7ED558CCDull;
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
    std::uint32_t FindPair(const Key& key) const;  // kNoPair when absent
    void IndexPair(const Key& key, std::uint32_t pair);
    void Reindex();  // from pairs_, growing the table to fit

    static void FillSides(Pair& pair, const ColliderState& a, const ColliderState& b);
    static bool NobodyReadsPoints(const Pair& pair);
    enum class Event { Enter, Stay, Exit };
    void Send(const Pair& pair, Event event);
    static void SendTo(const Side& receiver, Event event, bool trigger, const Side& other,
                       const Collision& collision);

    std::vector<Pair> pairs_;  // in order of first contact
    std::vector<Slot> index_;
    bool delivering_ = false;
    bool cleared_ = false;  // Clear() came from a handler; done once delivery ends
};

}  // namespace eng::detail
