/*
 * Turns a list of solid colliders into one Bullet shape, the frame the rigid body will use and its
 * inertia per kilogram, and writes each collider's child index and offset back on the way. The
 * number of solids picks the path: none, one, or several under a compound. The paths meet at the
 * end, where the inertia is accepted or left at its preset value and a frame that is not finite
 * becomes the identity.
 */
#include "platform/physics/detail/BodyShape.hpp"

#include <algorithm>

#include "platform/physics/detail/ColliderState.hpp"

namespace eng::detail {

BodyShape BodyShape::Build(const std::vector<Part>& solids, bool kinematic) {
    BodyShape out;
    std::vector<BodyState::Child>& children = out.children;
    std::unique_ptr<btCollisionShape>& compound = out.owned;
    btCollisionShape*& shape = out.shape;
    btTransform& com = out.com;
    btVector3 inertia(kStandInUnitInertia, kStandInUnitInertia, kStandInUnitInertia);
    if (solids.empty()) {
        compound = std::make_unique<btSphereShape>(kStandInRadius);
        shape = compound.get();
    } else if (solids.size() == 1) {
        // One shape: the rigid body's frame is the shape's own (centred, on its axes).
        const Part& p = solids.front();
        com = p.local;
        shape = p.collider->shape->shape.get();
        // A mass of 1 makes the result inertia per kilogram.
        if (!kinematic) shape->calculateLocalInertia(1.0f, inertia);
        p.collider->childIndex = 0;
        p.collider->offsetInRigid.setIdentity();
        children.push_back({p.collider, p.collider->shape});
    } else {
        // The 1e-9 floor keeps the divisor above zero when every volume is zero. Volumes of 3 and
        // 1 give masses of 0.75 and 0.25.
        float volume = 0.0f;
        for (const Part& p : solids)
            volume += std::max(p.collider->shape->volume, 1e-9f);
        btAlignedObjectArray<btScalar> masses;
        // The principal frame can be found only from shapes already placed, so this temporary
        // compound holds them in the object's frame; the final one is filled with poses relative
        // to com.
        btCompoundShape probe(false, static_cast<int>(solids.size()));
        for (const Part& p : solids) {
            masses.push_back(std::max(p.collider->shape->volume, 1e-9f) / volume);
            probe.addChildShape(p.local, p.collider->shape->shape.get());
        }
        if (!kinematic) probe.calculatePrincipalAxisTransform(&masses[0], com, inertia);
        auto parts = std::make_unique<btCompoundShape>(true, static_cast<int>(solids.size()));
        const btTransform comInverse = com.inverse();
        for (const Part& p : solids) {
            p.collider->childIndex = static_cast<int>(children.size());
            p.collider->offsetInRigid = comInverse * p.local;
            parts->addChildShape(p.collider->offsetInRigid, p.collider->shape->shape.get());
            children.push_back({p.collider, p.collider->shape});
        }
        shape = parts.get();
        compound = std::move(parts);
    }
    btVector3& unitInertia = out.unitInertia;
    if (!kinematic && Finite(com) && Finite(inertia) && inertia.x() >= 0 && inertia.y() >= 0 &&
        inertia.z() >= 0) {
        // No axis may be massless: flat or thin shapes would spin up without limit.
        const btScalar floor = inertia[inertia.maxAxis()] * 1e-3f + 1e-6f;
        // An inertia of (2, 1, 0) has a floor of 0.002001, which becomes its z.
        unitInertia = inertia;
        unitInertia.setMax(btVector3(floor, floor, floor));
    } else if (!Finite(com)) {
        com.setIdentity();
    }

    return out;
}

}  // namespace eng::detail
