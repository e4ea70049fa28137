#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/physics/detail/BodyState.hpp"
#include "platform/physics/detail/ColliderState.hpp"
#include "platform/physics/detail/RowSolver.hpp"

namespace eng::detail {

// The body a Bullet collision object moves with (null for static colliders).
inline BodyState* OwnerBody(const btCollisionObject* object) {
    switch (object->getUserIndex()) {
        case kProxyBody:
            return static_cast<BodyState*>(object->getUserPointer());
        case kProxyCollider:
            return static_cast<ColliderState*>(object->getUserPointer())->body;
        default:
            return nullptr;
    }
}

// The collider a contact or query hit belongs to; `childIndex` picks the compound child.
inline ColliderState* ColliderOf(const btCollisionObject* object, int childIndex) {
    switch (object->getUserIndex()) {
        case kProxyBody: {
            auto* body = static_cast<BodyState*>(object->getUserPointer());
            if (childIndex < 0 || childIndex >= static_cast<int>(body->children.size())) {
                return body->children.size() == 1 ? body->children[0].collider : nullptr;
            }
            return body->children[static_cast<std::size_t>(childIndex)].collider;
        }
        case kProxyCollider:
            return static_cast<ColliderState*>(object->getUserPointer());
        default:
            return nullptr;
    }
}

// Keeps a body's own pieces (its compound and its triggers) from pairing with each other.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
            !(b->m_collisionFilterGroup & a->m_collisionFilterMask)) {
            return false;
        }
        BodyState* ba = OwnerBody(static_cast<const btCollisionObject*>(a->m_clientObject));
        BodyState* bb = OwnerBody(static_cast<const btCollisionObject*>(b->m_clientObject));
        if (ba == nullptr) return true;
        return ba != bb && !(bb != nullptr && ba->KeptApartFrom(bb));
    }
};

// The Bullet world and everything it needs, in construction order.
struct WorldCore {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    ConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;

    WorldCore() {
        world.getPairCache()->setOverlapFilterCallback(&filter);
        world.setForceUpdateAllAabbs(false);
        world.getSolverInfo().m_minimumSolverBatchSize = kAllIslandsInOneSolve;
    }
};

}  // namespace eng::detail
