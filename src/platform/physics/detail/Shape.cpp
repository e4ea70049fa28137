#include "platform/physics/detail/Shape.hpp"

#include <BulletCollision/CollisionShapes/btShapeHull.h>

namespace eng::detail {
namespace {
constexpr btScalar kHullMargin = 0.005f;
}

std::unique_ptr<btConvexHullShape> BuildSimplifiedHull(
    const btAlignedObjectArray<btVector3>& points) {
    if (points.size() == 0) return nullptr;
    // The raw hull is cheap to build but slow in contact; sample it down with a zero margin so
    // the simplified hull is not grown, then give it a thin margin of its own.
    btConvexHullShape raw(&points[0].x(), points.size(), sizeof(btVector3));
    raw.setMargin(0.0f);
    auto hull = std::make_unique<btConvexHullShape>();
    if (points.size() > 8) {
        btShapeHull simplifier(&raw);
        if (simplifier.buildHull(0.0f) && simplifier.numVertices() >= 4) {
            for (int i = 0; i < simplifier.numVertices(); ++i) {
                hull->addPoint(simplifier.getVertexPointer()[i], false);
            }
        }
    }
    if (hull->getNumPoints() == 0) {
        for (int i = 0; i < points.size(); ++i)
            hull->addPoint(points[i], false);
    }
    hull->recalcLocalAabb();
    hull->setMargin(kHullMargin);
    return hull;
}

}  // namespace eng::detail
