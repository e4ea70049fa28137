#include "platform/physics/detail/Shape.hpp"

namespace eng::detail {
namespace {
constexpr btScalar kHullMargin = 0.005f;
}

std::unique_ptr<btConvexHullShape> BuildHull(const btAlignedObjectArray<btVector3>& points) {
    if (points.size() == 0) return nullptr;
    // All points in one go (adding them one by one grows the shape's list step by step); the
    // box is found once, as after the last addPoint.
    auto hull = std::make_unique<btConvexHullShape>(&points[0].x(), points.size(),
                                                    static_cast<int>(sizeof(btVector3)));
    hull->setMargin(kHullMargin);
    return hull;
}

}  // namespace eng::detail
