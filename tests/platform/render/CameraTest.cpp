/*
 * Checks that a camera's mappings between world points, screen pixels and rays agree with each
 * other and with the screen size. The fixture owns a headless host and builds cameras on tagged
 * scene objects, in poses taken from a shared table. Points go out through WorldToScreenPoint and
 * come back through the ray and ScreenToWorldPoint. Other tests cover which camera counts as main
 * and what happens when the lens settings make no sense.
 */
#include <gtest/gtest.h>

#include "platform/app/HeadlessHost.hpp"
#include "platform/device/Screen.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/SceneApi.hpp"

namespace eng {
namespace {

// Angles are in degrees. The field of view is the full vertical angle, so 60 puts the top edge of
// the screen 30 degrees off the axis.
struct Pose {
    Vec3 position;
    Vec3 euler;
    float fov;
};

class CameraTest : public ::testing::Test {
protected:
    // With the default tag the new camera can become Camera::main(); pass another tag to keep it
    // out of that choice.
    Ref<Camera> MakeCamera(const Pose& pose, const char* tag = Camera::kMainCameraTag) {
        Ref<SceneObject> o = SceneObject::Create("Camera");
        o->SetTag(tag);
        o->transform()->SetPosition(pose.position);
        o->transform()->SetEulerAngles(pose.euler);
        Ref<Camera> c = o->AddComponent<Camera>();
        c->fieldOfView = pose.fov;
        return c;
    }

    HeadlessHost host;
};

// The first pose must stay unrotated at the origin: the screen size test compares its rays with
// kForward and places a world point straight ahead on z.
const Pose kPoses[] = {
    {{0, 0, 0}, {0, 0, 0}, 60.0f},
    {{3, 5, -10}, {20, 35, 0}, 55.0f},
    {{-2, 1, 4}, {-40, 200, 15}, 90.0f},
    {{100, -3, 7}, {89, 10, 0}, 30.0f},
};

TEST_F(CameraTest, WorldToScreenAndBackPassesThroughThePoint) {
    const Vec3 localPoints[] = {{0, 0, 5}, {1, -2, 12}, {-3, 4, 30}, {0.2f, 0.1f, 0.5f}};
    for (const Pose& pose : kPoses) {
        Ref<Camera> cam = MakeCamera(pose);
        for (Vec3 local : localPoints) {
            SCOPED_TRACE(testing::Message() << "fov " << pose.fov << " local " << local.x << ","
                                            << local.y << "," << local.z);
            Vec3 world = cam->transform()->TransformPoint(local);
            Vec3 screen = cam->WorldToScreenPoint(world);
            // Screen z is the depth in world units along the camera's axis, not a 0 to 1 depth
            // value. The tolerance grows with it: 0.005 at depth 5, 0.03 at depth 30.
            EXPECT_NEAR(screen.z, local.z, 1e-3f * local.z);

            Ray ray = cam->ScreenPointToRay(screen);
            Vec3 toPoint = world - ray.origin;
            float along = glm::dot(toPoint, ray.direction);
            EXPECT_GT(along, 0.0f);
            // Removing the part along the ray leaves the point's sideways distance from it. This
            // works only while the ray direction has unit length.
            Vec3 off = toPoint - ray.direction * along;
            EXPECT_LT(glm::length(off), 1e-3f * (1.0f + glm::length(toPoint)));

            Vec3 back = cam->ScreenToWorldPoint(screen);
            EXPECT_LT(glm::length(back - world), 1e-3f * (1.0f + glm::length(local)));
        }
        Destroy(cam->gameObject());
        host.Step();
    }
}

TEST_F(CameraTest, ScreenCentreRayIsTheForwardAxis) {
    for (const Pose& pose : kPoses) {
        Ref<Camera> cam = MakeCamera(pose);
        Ray ray = cam->ScreenPointToRay(Vec2(Screen::width() * 0.5f, Screen::height() * 0.5f));
        Vec3 forward = cam->transform()->forward();
        // For unit vectors this bound allows an angle of about a quarter of a degree.
        EXPECT_GT(glm::dot(ray.direction, forward), 1.0f - 1e-5f);
        // The origin lies on the near plane, on the axis.
        Vec3 fromCamera = ray.origin - cam->transform()->position();
        EXPECT_NEAR(glm::dot(fromCamera, forward), cam->nearClipPlane, 1e-4f);
        EXPECT_LT(glm::length(fromCamera - forward * cam->nearClipPlane), 1e-4f);
        Destroy(cam->gameObject());
        host.Step();
    }
}

TEST_F(CameraTest, ScreenSizeComesFromTheHostAndShapesTheView) {
    Ref<Camera> cam = MakeCamera(kPoses[0]);
    EXPECT_EQ(cam->pixelWidth(), 540);
    EXPECT_EQ(cam->pixelHeight(), 1170);
    // Portrait: the top edge's angle is the half field of view, the side's is narrower.
    Ray top = cam->ScreenPointToRay(Vec2(270.0f, 1170.0f));
    EXPECT_NEAR(math::Angle(top.direction, kForward), 30.0f, 1e-3f);
    Ray side = cam->ScreenPointToRay(Vec2(540.0f, 585.0f));
    // The half width of the view is the half height scaled by the aspect ratio, and the scaling
    // applies to the tangent, not the angle: tan 30° * 540 / 1170 is about 0.266, or 14.9 degrees.
    float expected = glm::degrees(std::atan(std::tan(glm::radians(30.0f)) * 540.0f / 1170.0f));
    EXPECT_NEAR(math::Angle(side.direction, kForward), expected, 1e-3f);
    // Right of the screen is the camera's +x, the top its +y.
    EXPECT_GT(side.direction.x, 0.0f);
    EXPECT_GT(top.direction.y, 0.0f);

    Screen::SetSize(1000, 500);
    EXPECT_EQ(cam->pixelWidth(), 1000);
    Vec3 p = cam->WorldToScreenPoint(Vec3(0.0f, 0.0f, 10.0f));
    // A point on the axis lands in the middle of the new 1000 by 500 screen, so the existing
    // camera follows the size without being rebuilt.
    EXPECT_NEAR(p.x, 500.0f, 1e-3f);
    EXPECT_NEAR(p.y, 250.0f, 1e-3f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMain) {
    EXPECT_EQ(Camera::main(), nullptr);
    Ref<Camera> other = MakeCamera(kPoses[0], "Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
    Ref<Camera> first = MakeCamera(kPoses[1]);
    Ref<Camera> second = MakeCamera(kPoses[2]);
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // An inactive object takes its camera out of the choice just as a disabled component does.
    // With the first still disabled, only the untagged camera is left, and that one does not
    // count.
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), first);
    Destroy(first->gameObject());
    host.Step();
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras().size(), 1u);  // only the untagged one is enabled
    (void)other;
}

TEST_F(CameraTest, NonsenseSettingsStillGiveFiniteAnswers) {
    Ref<Camera> cam = MakeCamera(kPoses[1]);
    cam->fieldOfView = std::nanf("");
    cam->nearClipPlane = -1.0f;
    cam->farClipPlane = 0.0f;
    Ray r = cam->ScreenPointToRay(Vec2(10.0f, 20.0f));
    EXPECT_TRUE(math::IsFinite(r.origin));
    EXPECT_TRUE(math::IsFinite(r.direction));
    Mat4 p = cam->projectionMatrix();
    // glm indexes a matrix by column, so p[i] is a column and Vec3 takes its x, y and z.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(math::IsFinite(Vec3(p[i])));
    // A point in the camera's own plane does not divide by zero.
    Vec3 s = cam->WorldToScreenPoint(cam->transform()->position());
    EXPECT_TRUE(math::IsFinite(s));
}

}  // namespace
}  // namespace eng
