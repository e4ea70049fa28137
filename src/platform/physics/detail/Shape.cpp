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
        btVector3 lo, hi;
        PointBox(points, lo, hi);
        const btScalar m = getMargin();
        setCachedLocalAabb(lo - btVector3(m, m, m), hi + btVector3(m, m, m));
    }
};

}  // namespace

void PointBox(const btAlignedObjectArray<btVector3>& points, btVector3& lo, btVector3& hi) {
    btScalar l[3] = {points[0].x(), points[0].y(), points[0].z()};
    btScalar h[3] = {l[0], l[1], l[2]};
    for (int i = 1; i < points.size(); ++i) {
        for (int e = 0; e < 3; ++e) {
            const btScalar v = points[i][e];
            l[e] = v < l[e] ? v : l[e];
            h[e] = h[e] < v ? v : h[e];
        }
    }
    lo.setValue(l[0], l[1], l[2]);
    hi.setValue(h[0], h[1], h[2]);
}

std::unique_ptr<btConvexHullShape> BuildHull(const btAlignedObjectArray<btVector3>& points) {
    if (points.size() == 0) return nullptr;
    std::unique_ptr<btConvexHullShape> hull = std::make_unique<BoxedHull>(points);
    hull->setMargin(kHullMargin);
    return hull;
}

}  // namespace eng::detail
