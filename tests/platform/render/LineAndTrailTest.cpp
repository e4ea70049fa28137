/*
 * Checks the camera-facing strips that lines and trails build, by asking for their vertices
 * directly with a fixed view. Lines get their points from the test; trails lay their own as the
 * object moves while the host steps 0.02 seconds at a time. AppendGeometry adds to the given
 * vector, so a vector that is reused has to be cleared between calls.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/app/HeadlessHost.hpp"
#include "platform/log/Log.hpp"
#include "platform/render/LineRenderer.hpp"
#include "platform/render/TrailRenderer.hpp"
#include "platform/scene/SceneApi.hpp"

namespace eng {
namespace {

// A viewer at z -10 looking along +z with x to the right and y up. A line along x therefore shows
// its width in y.
const CameraView kLookingAlongZ{{0, 0, -10}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

class LineAndTrailTest : public ::testing::Test {
protected:
    HeadlessHost host{1.0 / 50.0};
};

TEST_F(LineAndTrailTest, LineStripFacesTheCameraWithWidthAndColourAlongIt) {
    Ref<LineRenderer> line = SceneObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}});
    line->startWidth = 0.2f;
    line->endWidth = 0.6f;
    line->SetColors(Color(1, 0, 0, 1), Color(0, 0, 1, 1));
    std::vector<BillboardVertex> out;
    line->AppendGeometry(kLookingAlongZ, out);
    ASSERT_EQ(out.size(), 12u);  // two segments, two triangles each
    for (const BillboardVertex& v : out) {
        EXPECT_NEAR(v.position.z, 0.0f, 1e-5f);  // spread across the view, not towards it
        // The fraction of the way along the line. At the middle point x is 2 and f is 0.5, so the
        // width is 0.4, each edge lies 0.2 from the centre, and the colour is half red, half blue.
        float f = v.position.x / 4.0f;
        EXPECT_NEAR(std::abs(v.position.y), 0.5f * (0.2f + 0.4f * f), 1e-4f);
        EXPECT_NEAR(v.color.x, 1.0f - f, 1e-4f);
        EXPECT_NEAR(v.color.z, f, 1e-4f);
    }
}

TEST_F(LineAndTrailTest, LinePositionsAreCheckedAndLocalSpaceFollowsTheObject) {
    Ref<LineRenderer> line = SceneObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    // Drops earlier messages, so the one found below must come from the bad index.
    Log::ClearCaptured();
    line->SetPosition(5, Vec3(1.0f));
    EXPECT_TRUE(Log::Contains("position index 5"));
    // Reading outside the range gives the zero vector.
    EXPECT_EQ(line->GetPosition(-1), Vec3(0.0f));
    line->SetPosition(1, Vec3(0, 1, 0));
    std::vector<BillboardVertex> out;
    line->SetPositionCount(1);
    line->AppendGeometry(kLookingAlongZ, out);
    EXPECT_TRUE(out.empty());  // one point draws nothing

    line->SetPositionCount(2);
    // The count went down to one and up again, so point 1 is set afresh.
    line->SetPosition(1, Vec3(0, 1, 0));
    line->useWorldSpace = false;
    line->transform()->SetPosition(Vec3(5, 0, 0));
    line->AppendGeometry(kLookingAlongZ, out);
    ASSERT_FALSE(out.empty());
    // The line runs straight up at x 5, so x may differ from 5 only by half its width.
    for (const BillboardVertex& v : out)
        EXPECT_NEAR(v.position.x, 5.0f, 0.051f);
}

TEST_F(LineAndTrailTest, TrailPointsFadeAfterTheirTimeAndStopWhenNotEmitting) {
    Ref<SceneObject> o = SceneObject::Create("Blade");
    Ref<TrailRenderer> trail = o->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.01f;
    for (int i = 0; i < 20; ++i) {  // 0.4 s of motion along x
        o->transform()->SetPosition(Vec3(0.1f * i, 0, 0));
        host.Step();
    }
    // Each step moves 0.1, well over the minimum distance, and 0.4 seconds is within the trail's
    // 0.5, so all 20 points are still there. They make 19 segments of six vertices.
    EXPECT_EQ(trail->positionCount(), 20);
    std::vector<BillboardVertex> out;
    trail->AppendGeometry(kLookingAlongZ, out);
    EXPECT_EQ(out.size(), 19u * 6u);
    // Head wide and opaque, tail towards the end values.
    trail->startWidth = 0.4f;
    trail->endWidth = 0.0f;
    out.clear();
    trail->AppendGeometry(kLookingAlongZ, out);
    // Both start at values that fail the checks below, so a missing head or tail vertex cannot
    // pass unnoticed.
    float headHalf = 0.0f, tailHalf = 1.0f;
    for (const BillboardVertex& v : out) {
        if (std::abs(v.position.x - 1.9f) < 1e-4f) headHalf = std::abs(v.position.y);
        if (std::abs(v.position.x) < 1e-4f) tailHalf = std::abs(v.position.y);
    }
    EXPECT_NEAR(headHalf, 0.2f, 1e-4f);
    EXPECT_LT(tailHalf, 0.05f);

    trail->emitting = false;
    // The earliest points are now past 0.5 seconds old while the latest are not, so only part of
    // the trail has gone.
    host.RunFrames(10);  // standing still, not emitting: 0.2 s more
    EXPECT_LT(trail->positionCount(), 20);
    EXPECT_GT(trail->positionCount(), 0);
    host.RunFrames(30);
    EXPECT_EQ(trail->positionCount(), 0);

    trail->emitting = true;
    host.RunFrames(3);
    EXPECT_EQ(trail->positionCount(), 1);  // standing still adds no new points
    o->transform()->SetPosition(Vec3(50, 0, 0));
    // Clearing after the jump and before the next step drops the point at the old place, so the
    // new trail starts at x 50.
    trail->Clear();
    host.Step();
    EXPECT_EQ(trail->positionCount(), 1);  // no streak back to the old place
}

}  // namespace
}  // namespace eng
