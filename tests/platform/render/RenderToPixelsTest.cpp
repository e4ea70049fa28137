#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/meshes/MeshShapes.hpp"
#include "platform/app/WindowHost.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"
#include "support/OffscreenWindow.hpp"

namespace eng {
namespace {

struct Pixel {
    int r, g, b, a;
};

Pixel At(const std::vector<std::uint8_t>& rgba, int width, int x, int y) {
    const std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// A picture drawn offscreen by a camera that is not drawing to the screen: the size is the
// picture's, the background keeps the camera's alpha, and the screen frame goes on unchanged.
TEST(RenderToPixels, DrawsOneCameraIntoAPictureOfItsOwnSize) {
    WindowHost host(support::OffscreenWindow());
    if (!host.Open()) GTEST_SKIP() << "no GL ES 3 context: " << host.error();

    Ref<Camera> studio;
    host.LoadScene(
        [&] {
            auto screen = SceneObject::Create("Main");
            screen->SetTag(Camera::kMainCameraTag);
            screen->AddComponent<Camera>()->backgroundColor = Color(0.0f, 0.0f, 1.0f, 1.0f);
            auto cube = SceneObject::Create("Cube");
            cube->transform()->SetPosition(Vec3(0.0f, -100.0f, 3.0f));
            cube->AddComponent<MeshFilter>()->SetSharedMesh(content::MeshShapes::Box(Vec3(1.0f)));
            cube->AddComponent<MeshRenderer>()->SetSharedMaterial(
                std::make_shared<Material>("red", Color(1.0f, 0.0f, 0.0f, 1.0f), Shading::Unlit));
            auto eye = SceneObject::Create("Studio");
            eye->transform()->SetPosition(Vec3(0.0f, -100.0f, 0.0f));
            studio = eye->AddComponent<Camera>();
            studio->fieldOfView = 30.0f;
            studio->backgroundColor = Color(0.0f);
            studio->SetEnabled(false);
        },
        "studio");
    host.Step(1.0 / 60.0);

    std::vector<std::uint8_t> rgba;
    ASSERT_TRUE(RenderSystem::Current().RenderToPixels(*studio, 64, 32, rgba));
    ASSERT_EQ(rgba.size(), 64u * 32u * 4u);
    const Pixel centre = At(rgba, 64, 32, 16);
    EXPECT_GT(centre.r, 200);
    EXPECT_LT(centre.b, 40);
    EXPECT_EQ(centre.a, 255);
    EXPECT_EQ(At(rgba, 64, 1, 1).a, 0) << "the background keeps the camera's alpha";
    // A 30 degree view of a unit cube whose front face is 2.5 units away: three quarters of the
    // height is cube; the aspect follows the picture, so the cube stays square.
    int wide = 0, high = 0;
    for (int x = 0; x < 64; ++x)
        wide += At(rgba, 64, x, 16).a > 0 ? 1 : 0;
    for (int y = 0; y < 32; ++y)
        high += At(rgba, 64, 32, y).a > 0 ? 1 : 0;
    EXPECT_NEAR(wide, high, 2);
    EXPECT_NEAR(high, 24, 2);

    // The screen frame is still the main camera's, at the screen's size.
    host.Step(1.0 / 60.0);
    int w = 0, h = 0;
    std::vector<std::uint8_t> screen;
    ASSERT_TRUE(RenderSystem::Current().backend()->ReadPixels(w, h, screen));
    EXPECT_GT(w, 64);
    const Pixel mid = At(screen, w, w / 2, h / 2);
    EXPECT_GT(mid.b, 200);
    EXPECT_LT(mid.r, 40);
}

}  // namespace
}  // namespace eng
