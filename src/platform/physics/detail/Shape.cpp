#include "platform/physics/detail/Shape.hpp"

namespace eng::detail {
namespace {
constexpr btScalar kHullMargin = 0.005f;

// A hull whose cached box comes from one min/max pass over its points instead of six support
// scans: an axis's farthest point is the one with the largest coordinate on it, so the box is
// the one the scans give, to the bit (margin included: the default one at construction, as
// Bullet adds it there).
class BoxedHull : public btConvexHullShape {
public:
    explicit BoxedHull(const btAlignedObjectArray<btVector3>& points) {
        m_unscaledPoints = points;
        btVector3 lo = points[0], hi = points[0];
        for (int i = 1; i < points.size(); ++i) {
            lo.setMin(points[i]);
            hi.setMax(points[i]);
        }
        const btScalar m = getMargin();
        setCachedLocalAabb(lo - btVector3(m, m, m), hi + btVector3(m, m, m));
    }
};

}  // namespace

std::unique_ptr<btConvexHullShape> BuildHull(const btAlignedObjectArray<btVector3>& points) {
    if (points.size() == 0) return nullptr;
    std::unique_ptr<btConvexHullShape> hull = std::make_unique<BoxedHull>(points);
    hull->setMargin(kHullMargin);
    return hull;
}

}  // namespace eng::detail
