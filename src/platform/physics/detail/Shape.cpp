#include "platform/physics/detail/Shape.hpp"

namespace eng::detail {
namespace {
constexpr btScalar kHullMargin = 0.005f;
}

std::unique_ptr<btConvexHullShape> BuildHull(const btAlignedObjectArray<btVector3>& points) {
    if (points.size() == 0) return nullptr;
    auto hull = std::make_unique<btConvexHullShape>();
    for (int i = 0; i < points.size(); ++i)
        hull->addPoint(points[i], false);
    hull->recalcLocalAabb();
    hull->setMargin(kHullMargin);
    return hull;
}

}  // namespace eng::detail
