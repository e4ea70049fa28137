#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "EnemyScene.hpp"

namespace {

using enemytest::EnemyScene;

// Runs `seconds` of game time, returning the largest torso tilt seen.
float RunWatchingTilt(EnemyScene& s, float seconds) {
    float worst = 0.0f;
    const float start = eng::Time::time();
    while (eng::Time::time() - start < seconds) {
        s.host.Step();
        worst = std::max(worst, s.TorsoTilt());
    }
    return worst;
}

TEST(EnemyStanding, NeverWokenStaysWhereItIs) {
    EnemyScene s;
    s.host.RunFrames(2);
    const eng::Vec3 start = s.Pos();
    const float tilt = RunWatchingTilt(s, 8.0f);
    const eng::Vec3 moved = s.Pos() - start;
    EXPECT_LT(glm::length(eng::Vec3(moved.x, 0.0f, moved.z)), 0.15f);
    EXPECT_LT(tilt, 30.0f);
    EXPECT_FALSE(s.Rk()->hareket);
    EXPECT_TRUE(s.Rk()->YasiyorMu);
}

struct Pace {
    float timeScale;
    std::uint64_t seed;  // picks which leg steps first
};

class EnemyWalking : public ::testing::TestWithParam<Pace> {};

// Awake, an enemy closes in on the camera at a steady pace and stays on its feet, in slow
// motion too (where its gait runs on real time while the physics steps shorter).
TEST_P(EnemyWalking, WalksTowardTheCameraUpright) {
    EnemyScene s({eng::Vec3(0.0f, 0.0f, 4.0f)}, GetParam().seed);
    eng::Time::SetTimeScale(GetParam().timeScale);
    eng::Time::SetFixedDeltaTime(0.02f * GetParam().timeScale);
    s.host.RunFrames(2);
    const float before = s.DistanceToCamera();
    s.Rk()->GecikmeliCanlan();
    const float tilt = RunWatchingTilt(s, 5.0f);
    EXPECT_GE(before - s.DistanceToCamera(), 3.0f);
    EXPECT_LT(tilt, 30.0f);
    EXPECT_LT(std::abs(s.Pos().x), 1.5f);  // heads for the camera, not off to a side
    EXPECT_TRUE(s.Rk()->YasiyorMu);
}

std::string PaceName(const ::testing::TestParamInfo<Pace>& p) {
    return std::string(p.param.timeScale == 1.0f ? "Normal" : "SlowMotion") + "Seed" +
           std::to_string(p.param.seed);
}

// Seeds 1 and 3 start with different legs.
INSTANTIATE_TEST_SUITE_P(TimeScales, EnemyWalking,
                         ::testing::Values(Pace{1.0f, 1}, Pace{1.0f, 3}, Pace{0.5f, 1},
                                           Pace{0.5f, 3}),
                         PaceName);

TEST(EnemyGait, LegsTakeTurns) {
    EnemyScene s;
    s.host.RunFrames(2);
    s.Rk()->GecikmeliCanlan();
    int swaps = 0;
    bool right = s.Rk()->Sag;
    for (int i = 0; i < 180; ++i) {
        s.host.Step();
        if (s.Rk()->Sag != right) {
            ++swaps;
            right = s.Rk()->Sag;
        }
        EXPECT_NE(s.Rk()->Sag, s.Rk()->Sol);
    }
    EXPECT_GE(swaps, 4);
}

TEST(EnemyDying, FallsWhenKilled) {
    EnemyScene s;
    s.host.RunFrames(2);
    s.Rk()->GecikmeliCanlan();
    s.host.RunSeconds(1.0);
    s.Rk()->DusmanOlum(false);
    s.host.RunSeconds(3.0);
    EXPECT_GT(s.TorsoTilt(), 45.0f);
}

}  // namespace
