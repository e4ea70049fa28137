/*
 * Each step, Collect folds Bullet's contact manifolds into one record per pair of colliders, and
 * Deliver turns those records into enter, stay and exit callbacks. The records outlive the step:
 * one that Collect did not mark as seen gets an exit and is dropped. A hash table of positions in
 * the pair list finds a known pair, and it is made again when those positions shift. Handlers run
 * while the list is being walked, so a Clear from inside one is only noted and is carried out
 * after the walk.
 */
#include "platform/physics/detail/ContactTracker.hpp"

#include "platform/loop/Engine.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/detail/WorldCore.hpp"
#include "platform/scene/SceneObject.hpp"

namespace eng::detail {
namespace {

// Velocity of the collider's body at a world point, spin included: Bullet wants the offset from
// the centre of mass, in world axes. A collider without a body counts as at rest.
btVector3 VelocityAt(const ColliderState& c, const btVector3& point) {
    if (!c.body) return btVector3(0, 0, 0);
    const btRigidBody& rigid = *c.body->rigid;
    return rigid.getVelocityInLocalPoint(point - rigid.getCenterOfMassPosition());
}

}  // namespace

// Run this before Deliver, since the seen flags set here decide which pairs get an exit. A pair's
// points may be spread over several manifolds; they all add to the same record.
void ContactTracker::Collect(btCollisionDispatcher& dispatcher, std::uint64_t attachments) {
    for (Pair& p : pairs_)
        p.seen = false;
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int count = m->getNumContacts();
        if (count == 0) continue;
        const btCollisionObject* object0 = m->getBody0();
        const btCollisionObject* object1 = m->getBody1();
        // Points of one manifold mostly share their colliders: look the pair up once.
        const ColliderState* last0 = nullptr;
        const ColliderState* last1 = nullptr;
        std::size_t lastPair = 0;
        for (int k = 0; k < count; ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
            // Looked up per point, because the colliders of one body share its compound and the
            // point's index tells the children apart.
            ColliderState* c0 = ColliderOf(object0, pt.m_index0);
            ColliderState* c1 = ColliderOf(object1, pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            const bool trigger = c0->trigger || c1->trigger;
            // Triggers need a real overlap; solids count within a small contact offset.
            if (pt.getDistance() > (trigger ? 0.0f : kContactOffset)) continue;

            const std::uint64_t k0 = c0->key;
            const std::uint64_t k1 = c1->key;
            // The lower key is side A whatever order Bullet reports the bodies in, so a pair keeps
            // its identity between steps. With keys 9 and 4, swap is true and c1 becomes a.
            const bool swap = k0 > k1;
            ColliderState& a = swap ? *c1 : *c0;
            ColliderState& b = swap ? *c0 : *c1;
            if (c0 != last0 || c1 != last1) {
                // The trigger flag is part of the key: when a collider's flag changes, the pair
                // gets a new record with its own enter, and the old one goes unseen and gets its
                // exit.
                const Key key{swap ? k1 : k0, swap ? k0 : k1, trigger};
                std::uint32_t found = FindPair(key);
                if (found == kNoPair) {
                    found = static_cast<std::uint32_t>(pairs_.size());
                    Pair& fresh = pairs_.emplace_back();
                    fresh.keyA = key.a;
                    fresh.keyB = key.b;
                    fresh.trigger = trigger;
                    IndexPair(key, found);
                }
                last0 = c0;
                last1 = c1;
                lastPair = found;
            }
            // Taken by position for each point, because appending a pair may move the list's
            // storage.
            Pair& p = pairs_[lastPair];
            // The first accepted point of the step resets what the previous step left; later
            // points, from other manifolds too, add to it.
            if (!p.seen) {
                p.seen = true;
                if (p.filled != attachments) {
                    p.filled = attachments;
                    FillSides(p, a, b);
                }
                if (!trigger) {
                    // Each side gets the other's velocity minus its own, measured at this first
                    // point. With A at rest and B moving at 3 along x, A receives 3 and B receives
                    // -3.
                    const btVector3 at = pt.getPositionWorldOnB();
                    const Vec3 relative = ToVec(VelocityAt(b, at) - VelocityAt(a, at));
                    // Decided once per step, so that the clearing here and the adding below agree.
                    p.quiet = NobodyReadsPoints(p);
                    for (Collision* to : {&p.toA, &p.toB}) {
                        if (!p.quiet) to->contacts.clear();
                        to->impulse = Vec3(0.0f);
                    }
                    p.toA.relativeVelocity = relative;
                    p.toB.relativeVelocity = -relative;
                }
            }
            if (trigger) continue;
            // m_normalWorldOnB points from object1 towards object0.
            const btVector3 towardsA = swap ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB;
            if (!p.quiet) {
                const Vec3 point =
                    ToVec((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
                const float separation = pt.getDistance();
                p.toA.contacts.push_back({point, ToVec(towardsA), separation, a.owner, b.owner});
                p.toB.contacts.push_back({point, -ToVec(towardsA), separation, b.owner, a.owner});
            }
            // Summed for quiet pairs as well. Two points of 2 and 3 along the same normal give A
            // an impulse of 5 along it and B the opposite.
            const Vec3 impulse = ToVec(towardsA * pt.getAppliedImpulse());
            p.toA.impulse += impulse;
            p.toB.impulse -= impulse;
        }
    }
}

// Works out who stands on each side, then describes each side to the other. The first loop must
// finish before the second, which reads both sides.
void ContactTracker::FillSides(Pair& p, const ColliderState& a, const ColliderState& b) {
    for (auto [side, state] : {std::pair{&p.a, &a}, std::pair{&p.b, &b}}) {
        side->collider = state->owner;
        side->object = state->owner->gameObject();
        side->body = state->body ? Ref<Body>(state->body->owner) : Ref<Body>();
        // Left empty when the body sits on the collider's own object, or SendTo would call that
        // object's handlers twice.
        side->bodyObject = state->body && state->body->object != side->object.get()
                               ? Ref<SceneObject>(state->body->object)
                               : Ref<SceneObject>();
    }
    // Trigger handlers receive just the other collider, so the two Collision records are not
    // needed.
    if (p.trigger) return;
    for (auto [to, self, other] :
         {std::tuple{&p.toA, &p.a, &p.b}, std::tuple{&p.toB, &p.b, &p.a}}) {
        to->collider = other->collider;
        to->body = other->body;
        to->gameObject = other->object;
        to->transform = other->object ? other->object->transform() : Ref<Transform>();
        to->thisCollider = self->collider;
    }
}

// The points are read only by enter and stay handlers (an exit gets none). A new pair gets its
// enter; after that, once every component on both sides is known to skip stays, the points
// would go unread. Adding a component makes its object unknown again.
bool ContactTracker::NobodyReadsPoints(const Pair& p) {
    if (p.fresh) return false;
    for (const Ref<SceneObject>* side :
         {&p.a.object, &p.a.bodyObject, &p.b.object, &p.b.bodyObject}) {
        const SceneObject* o = side->get();
        if (o && !o->AllSkip(Component::kCollisionStay)) return false;
    }
    return true;
}

// Walks the pairs in order of first contact, then removes the parted ones. A new pair gets its
// enter and its first stay in the same step. The reference p survives the handlers because a Clear
// during the walk leaves the list alone.
void ContactTracker::Deliver() {
    delivering_ = true;
    for (std::size_t i = 0; i < pairs_.size() && !cleared_; ++i) {
        Pair& p = pairs_[i];
        if (p.seen) {
            if (p.fresh) Send(p, Event::Enter);
            // The enter handler may have called Clear, in which case the stay is withheld.
            p.fresh = false;
            if (!cleared_) Send(p, Event::Stay);
        } else {
            // The exit carries no points; impulse and relative velocity are still those of the
            // last step in which the pair was seen.
            p.toA.contacts.clear();
            p.toB.contacts.clear();
            Send(p, Event::Exit);
        }
    }
    delivering_ = false;
    // By now delivering_ is false, so this Clear empties the lists instead of setting the flag
    // again.
    if (cleared_) {
        cleared_ = false;
        Clear();
        return;
    }
    // Drop the parted pairs in place (no allocation per pair and step); the index is made
    // again only when some pair parted.
    std::size_t kept = 0;
    // Seen pairs slide down and keep their order: for seen, parted, seen, the third moves to
    // position 1 and kept ends at 2.
    for (std::size_t i = 0; i < pairs_.size(); ++i) {
        Pair& p = pairs_[i];
        if (!p.seen) continue;
        if (kept != i) pairs_[kept] = std::move(p);
        ++kept;
    }
    if (kept == pairs_.size()) return;
    pairs_.resize(kept);
    // Pairs after the first gap have new positions, so the table's entries for them are stale.
    Reindex();
}

// Linear probing: start at the hashed slot and step on until the key or a free slot turns up. The
// table is at most half full, so a free slot exists and the loop ends.
std::uint32_t ContactTracker::FindPair(const Key& key) const {
    if (index_.empty()) return kNoPair;
    const std::size_t mask = index_.size() - 1;
    for (std::size_t i = HashOf(key) & mask;; i = (i + 1) & mask) {
        const Slot& slot = index_[i];
        if (slot.pair == kNoPair) return kNoPair;
        if (slot.key == key) return slot.pair;
    }
}

void ContactTracker::IndexPair(const Key& key, std::uint32_t pair) {
    // Keeps the table at most half full, the new pair included: with 64 slots, the 33rd pair makes
    // Reindex double it to 128. An empty table takes this path as well, so the mask below comes
    // from a real size.
    if (2 * pairs_.size() > index_.size()) {
        Reindex();  // pairs_ already holds the new pair
        return;
    }
    const std::size_t mask = index_.size() - 1;
    std::size_t i = HashOf(key) & mask;
    while (index_[i].pair != kNoPair)
        i = (i + 1) & mask;
    index_[i] = {key, pair};
}

// Sizes start at 64 and double, so they stay powers of two, as masking with size - 1 requires.
// Keys in pairs_ are distinct, so filling looks just for free slots.
void ContactTracker::Reindex() {
    std::size_t size = index_.empty() ? 64 : index_.size();
    while (2 * pairs_.size() > size)
        size *= 2;
    index_.assign(size, Slot{});
    const std::size_t mask = size - 1;
    for (std::size_t p = 0; p < pairs_.size(); ++p) {
        const Key key{pairs_[p].keyA, pairs_[p].keyB, pairs_[p].trigger};
        std::size_t i = HashOf(key) & mask;
        while (index_[i].pair != kNoPair)
            i = (i + 1) & mask;
        index_[i] = {key, static_cast<std::uint32_t>(p)};
    }
}

void ContactTracker::Clear() {
    if (delivering_) {
        cleared_ = true;
        return;
    }
    // Outside delivery the pairs are forgotten at once, with no exits sent.
    pairs_.clear();
    index_.clear();
}

// Side A's handlers run before side B's. toA describes B and toB describes A.
void ContactTracker::Send(const Pair& pair, Event event) {
    SendTo(pair.a, event, pair.trigger, pair.b, pair.toA);
    SendTo(pair.b, event, pair.trigger, pair.a, pair.toB);
}

// Calls one event's handler on the collider's object and then on the body's, if that is another. A
// handler may destroy or change what is being visited, so the object is fetched again from its
// reference after the calls.
void ContactTracker::SendTo(const Side& receiver, Event event, bool trigger, const Side& other,
                            const Collision& collision) {
    static constexpr const char* kTriggerNames[] = {"OnTriggerEnter", "OnTriggerStay",
                                                    "OnTriggerExit"};
    static constexpr const char* kCollisionNames[] = {"OnCollisionEnter", "OnCollisionStay",
                                                      "OnCollisionExit"};
    static constexpr Component::Callback kTriggerCallbacks[] = {
        Component::kTriggerEnter, Component::kTriggerStay, Component::kTriggerExit};
    static constexpr Component::Callback kCollisionCallbacks[] = {
        Component::kCollisionEnter, Component::kCollisionStay, Component::kCollisionExit};
    // The event's number indexes the four tables, so their order must match the enum's.
    const int e = static_cast<int>(event);
    const char* what = trigger ? kTriggerNames[e] : kCollisionNames[e];
    const Component::Callback callback = trigger ? kTriggerCallbacks[e] : kCollisionCallbacks[e];
    Engine& engine = Engine::Current();
    struct Call {
        Component* component;
        Event event;
        bool trigger;
        const Ref<Collider>* other;
        const Collision* collision;
        void Run() const {
            if (trigger) {
                switch (event) {
                    case Event::Enter:
                        component->OnTriggerEnter(*other);
                        break;
                    case Event::Stay:
                        component->OnTriggerStay(*other);
                        break;
                    case Event::Exit:
                        component->OnTriggerExit(*other);
                        break;
                }
            } else {
                switch (event) {
                    case Event::Enter:
                        component->OnCollisionEnter(*collision);
                        break;
                    case Event::Stay:
                        component->OnCollisionStay(*collision);
                        break;
                    case Event::Exit:
                        component->OnCollisionExit(*collision);
                        break;
                }
            }
        }
    };
    for (const Ref<SceneObject>* target : {&receiver.object, &receiver.bodyObject}) {
        SceneObject* o = target->get();
        // Objects going away or switched off get no more calls.
        if (!o || o->IsMarkedForDestroy() || !o->activeInHierarchy()) continue;
        // A callback a component's type does not override would do nothing; an object whose
        // components all skip it is passed by without visiting them.
        if (o->AllSkip(callback)) continue;
        bool allSkip = true;
        // Components added by a handler wait for the next event.
        const std::size_t count = o->components().size();
        for (std::size_t i = 0; i < count; ++i) {
            // The previous handler may have destroyed the object or shortened its component list.
            o = target->get();
            if (!o || i >= o->components().size()) break;
            Component* c = o->components()[i].get();
            if (c->Skips(callback)) continue;
            if (c->IsMarkedForDestroy()) {
                // A component about to go was not asked, so nothing is concluded about the object
                // this time.
                allSkip = false;
                continue;
            }
            const Call call{c, event, trigger, &other.collider, &collision};
            engine.Guard(*c, what, [&call] { call.Run(); });
            allSkip = allSkip && c->Skips(callback);  // the base body just ran
        }
        o = target->get();
        // Noted only if the count is unchanged, because a component added by a handler has not
        // been asked.
        if (allSkip && o && o->components().size() == count) o->NoteAllSkip(callback);
    }
}

}  // namespace eng::detail
