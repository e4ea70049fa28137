#pragma once

#include <gtest/gtest.h>

#include "platform/math/Types.hpp"

namespace testsupport {

// Component-wise closeness, naming the axis that is off.
inline void ExpectNear(eng::Vec3 expected, eng::Vec3 actual, float tol = 1e-5f) {
    EXPECT_NEAR(expected.x, actual.x, tol) << "x";
    EXPECT_NEAR(expected.y, actual.y, tol) << "y";
    EXPECT_NEAR(expected.z, actual.z, tol) << "z";
}

}  // namespace testsupport
