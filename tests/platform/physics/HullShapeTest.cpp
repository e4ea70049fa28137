// A collider's hull keeps its box from its own points: it must be Bullet's box for the same
// points to the bit, or broadphase pairs (and so the first step after a cut) would change.
#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "platform/physics/detail/Shape.hpp"

namespace {

bool SameBits(const btVector3& a, const btVector3& b) {
    return std::memcmp(&a.x(), &b.x(), 3 * sizeof(btScalar)) == 0;
}

TEST(HullShape, BoxMatchesBulletsSupportScansToTheBit) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> coord(-3.0f, 3.0f);
    const btTransform poses[] = {
        btTransform::getIdentity(),
        btTransform(btQuaternion(btVector3(0.3f, 1.0f, -0.2f).normalized(), 0.7f),
                    btVector3(1.5f, -2.0f, 0.25f))};
    // Random clouds, a single point, a flat set and one with ties and signed zeros on the axes.
    std::vector<std::vector<btVector3>> clouds;
    for (int n : {4, 17, 48}) {
        std::vector<btVector3> c;
        for (int i = 0; i < n; ++i)
            c.emplace_back(coord(random), coord(random), coord(random));
        clouds.push_back(c);
    }
    clouds.push_back({btVector3(0.5f, -1.0f, 2.0f)});
    clouds.push_back(
        {btVector3(1, 0, 0), btVector3(0, 1, 0), btVector3(-1, 0, 0), btVector3(0, -1, 0)});
    clouds.push_back({btVector3(-0.0f, 1, 1), btVector3(0.0f, 1, -1), btVector3(0.0f, -1, 1),
                      btVector3(-0.0f, -1, -1), btVector3(0.0f, 0.0f, -0.0f)});
    for (const std::vector<btVector3>& cloud : clouds) {
        btAlignedObjectArray<btVector3> points;
        for (const btVector3& p : cloud)
            points.push_back(p);
        std::unique_ptr<btConvexHullShape> ours = eng::detail::BuildHull(points);
        ASSERT_TRUE(ours);
        btConvexHullShape bullets(&points[0].x(), points.size(), sizeof(btVector3));
        bullets.setMargin(ours->getMargin());
        ASSERT_EQ(ours->getNumPoints(), bullets.getNumPoints());
        for (const btTransform& pose : poses) {
            btVector3 lo1, hi1, lo2, hi2;
            ours->getAabb(pose, lo1, hi1);
            bullets.getAabb(pose, lo2, hi2);
            EXPECT_TRUE(SameBits(lo1, lo2) && SameBits(hi1, hi2)) << cloud.size() << " points";
        }
        // Contact sees the same shape.
        const btVector3 d(0.3f, -0.8f, 0.5f);
        EXPECT_TRUE(
            SameBits(ours->localGetSupportingVertex(d), bullets.localGetSupportingVertex(d)));
    }
}

}  // namespace
