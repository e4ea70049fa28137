/*
 * Draws real frames with a hidden window and checks the pixels, the upload counts and the window's
 * events. Each window test opens its host through OPEN_OR_SKIP, so a machine without a suitable
 * graphics context skips it. Scenes are then loaded, frames run, and results read from a
 * screenshot file, from ScreenCapture or from the render statistics. Input tests push SDL events
 * into the queue and step the host so that it picks them up. The last test checks the coordinate
 * conversion alone and needs no window.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <stb_image.h>

#include <array>
#include <cmath>

#include <filesystem>
#include <map>
#include <memory>

#include "content/demo/DemoMeshes.hpp"
#include "content/demo/DemoScene.hpp"
#include "platform/app/WindowHost.hpp"
#include "platform/device/DataFolder.hpp"
#include "platform/device/Screen.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/ScreenCapture.hpp"
#include "platform/scene/SceneApi.hpp"

namespace eng {
namespace {

// Real GL ES 3 drawing through SDL's offscreen driver (CTest sets SDL_VIDEODRIVER=offscreen).
class OffscreenRenderTest : public ::testing::Test {
protected:
    // Takes the options by value and forces the offscreen and hidden flags whatever the caller
    // set. On failure it returns null and keeps the error text in reason_, since the host itself
    // is destroyed on return.
    std::unique_ptr<WindowHost> OpenHost(WindowOptions options = {}) {
        options.offscreen = true;
        options.hidden = true;
        auto host = std::make_unique<WindowHost>(options);
        if (!host->Open()) {
            reason_ = host->error();
            return nullptr;
        }
        return host;
    }
    std::string reason_;
};

// Has to be a macro: GTEST_SKIP returns from the function it stands in, so inside a helper it
// would not end the test. It also declares the host variable in the test body; further arguments
// go to OpenHost.
#define OPEN_OR_SKIP(host, ...)        \
    auto host = OpenHost(__VA_ARGS__); \
    if (!host) GTEST_SKIP() << "no GL ES 3 context could be created: " << reason_

TEST_F(OffscreenRenderTest, DemoScreenshotShowsToonBandsOutlinesAndMore) {
    auto path = DataFolder::Path() / "demo-screenshot.png";
    // Removes any picture left by an earlier run, which could otherwise pass for this one.
    std::filesystem::remove(path);
    WindowOptions options;
    options.frames = 4;
    options.screenshotPath = path.string();
    OPEN_OR_SKIP(host, options);
    host->LoadScene([] { content::BuildDemoScene(); }, "demo");
    ASSERT_EQ(host->Run(), 0);

    int w = 0, h = 0, channels = 0;
    // Asking for 3 channels makes stb_image return RGB whatever the file holds, so the loop below
    // can step 3 bytes per pixel. The channels variable receives the file's own count and does not
    // affect that step.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(path.c_str(), &w, &h, &channels, 3),
                                                     stbi_image_free);
    ASSERT_TRUE(pixels) << "the screenshot is not a readable PNG";
    EXPECT_EQ(w, Screen::width());
    EXPECT_EQ(h, Screen::height());

    const int sky[3] = {158, 204, 242};  // the demo camera's background colour
    int notSky = 0, dark = 0;
    std::map<int, int> redTones;  // the toon cube: a few flat shades of red
    for (int i = 0; i < w * h; ++i) {
        const stbi_uc* p = pixels.get() + i * 3;
        int diff = std::abs(p[0] - sky[0]) + std::abs(p[1] - sky[1]) + std::abs(p[2] - sky[2]);
        // The three channel differences are added up, and a total of 12 still counts as sky. For
        // example 160, 200, 240 differs by 2 + 4 + 2 = 8.
        if (diff > 12) ++notSky;
        if (p[0] < 45 && p[1] < 45 && p[2] < 45) ++dark;
        // Keeps clearly red pixels and groups them by brightness in steps of 8, so reds from 200
        // to 207 share group 25.
        if (p[0] > 100 && p[1] < p[0] / 2 && p[2] < p[0] / 2) ++redTones[p[0] / 8];
    }
    EXPECT_GT(notSky, w * h / 10) << "the picture is mostly background";
    EXPECT_GT(dark, 200) << "no silhouette lines";
    int bands = 0;
    // A tone counts as a band only with more than 300 pixels, which keeps out scattered tones such
    // as those along edges.
    for (auto [tone, count] : redTones)
        bands += count > 300 ? 1 : 0;
    EXPECT_GE(bands, 2) << "the cube does not show separate light bands";
}

TEST_F(OffscreenRenderTest, FrontFacesShowLitWithASilhouetteAroundThem) {
    OPEN_OR_SKIP(host);
    host->LoadScene([] {
        RenderSettings::Current().lightDirection = Vec3(0, 0, 1);  // straight from the camera
        Ref<SceneObject> cam = SceneObject::Create("Camera");
        cam->SetTag(Camera::kMainCameraTag);
        cam->AddComponent<Camera>()->backgroundColor = Color(0, 0, 0, 1);
        cam->transform()->SetPosition(Vec3(0, 0, -5));
        // Each face coloured by where it faces: the near one red, the far one blue.
        auto mesh = content::DemoMeshes::Cube();
        std::vector<Color> colors;
        // One colour per normal, in the same order, so each vertex gets the colour for its own
        // face. If the wrong side of the cube were drawn, the centre pixel would be blue, not red.
        for (Vec3 n : mesh->normals()) {
            colors.push_back(n.z < -0.5f  ? Color(1, 0, 0, 1)
                             : n.z > 0.5f ? Color(0, 0, 1, 1)
                                          : Color(0, 1, 0, 1));
        }
        mesh->SetColors(colors);
        Ref<SceneObject> o = SceneObject::Create("Cube");
        o->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        o->AddComponent<MeshRenderer>()->SetSharedMaterial(
            std::make_shared<Material>("white", Color(1.0f)));
    });
    host->engine().RunFrame(1.0 / 60.0);
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    ASSERT_TRUE(ScreenCapture::ReadPixels(w, h, rgba));
    // The pixel rows run from the top down while y counts from the bottom, so y 0 reads row h - 1.
    // Each pixel has four bytes; alpha is dropped.
    auto at = [&](int x, int yFromBottom) {
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(h - 1 - yFromBottom) * w + x) * 4];
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    EXPECT_EQ(at(w / 2, h / 2), (std::array<int, 3>{255, 0, 0}));  // near face, fully lit
    // The cube's half height on screen: 0.5 / (4.5 * tan 30°) of half the screen.
    const float half = 0.5f / (4.5f * std::tan(glm::radians(30.0f))) * h * 0.5f;
    int edge = w / 2 + static_cast<int>(half);
    bool outlined = false;
    // Looks at six pixels around the computed edge, because rounding can shift the silhouette
    // slightly.
    for (int x = edge - 1; x <= edge + 4; ++x) {
        auto p = at(x, h / 2);
        // The outline must be dark but not pure black: red above 0 tells it from the black
        // background, and below 60 from the red face.
        outlined |= p[0] > 0 && p[0] < 60 && p[1] < 60 && p[2] < 60;
    }
    EXPECT_TRUE(outlined) << "no silhouette just outside the cube's edge";
    EXPECT_EQ(at(edge + 20, h / 2), (std::array<int, 3>{0, 0, 0}));  // background
}

TEST_F(OffscreenRenderTest, MeshesUploadOnceAndAgainOnlyWhenChanged) {
    OPEN_OR_SKIP(host);
    std::shared_ptr<Mesh> shared = content::DemoMeshes::Cube();
    // Kept outside the scene so the test can change this mesh later, while it is being drawn.
    std::shared_ptr<Mesh> own = content::DemoMeshes::Capsule(0.5f, 2.0f, 12, 4);
    host->LoadScene([&] {
        Ref<SceneObject> cam = SceneObject::Create("Camera");
        cam->SetTag(Camera::kMainCameraTag);
        cam->AddComponent<Camera>();
        cam->transform()->SetPosition(Vec3(0, 0, -6));
        auto material = std::make_shared<Material>("m", Color(0.8f, 0.5f, 0.3f, 1.0f));
        for (auto [x, mesh] : {std::pair{-1.0f, shared}, {0.0f, shared}, {1.0f, own}}) {
            Ref<SceneObject> o = SceneObject::Create("Piece");
            o->transform()->SetPosition(Vec3(x, 0, 0));
            o->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
            o->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
        }
    });
    // A reference, so each check reads the counts of the latest frame.
    const RenderStats& stats = RenderSystem::Current().stats();
    host->Step(1.0 / 60.0);
    // Three objects but only two meshes: the shared cube is uploaded once and drawn twice.
    EXPECT_EQ(stats.meshUploads, 2);
    EXPECT_EQ(stats.meshDraws, 3);
    EXPECT_GT(stats.triangles, 0);
    host->Step(1.0 / 60.0);
    EXPECT_EQ(stats.meshUploads, 0);
    own->RecalculateNormals();  // a change, as a cut makes
    host->Step(1.0 / 60.0);
    EXPECT_EQ(stats.meshUploads, 1);
    host->Step(1.0 / 60.0);
    EXPECT_EQ(stats.meshUploads, 0);
    // Unlike meshUploads, this count runs on across frames: 2 + 0 + 1 + 0 = 3.
    EXPECT_EQ(stats.totalUploads, 3);
}

TEST_F(OffscreenRenderTest, PointerKeysResizeAndCloseArriveThroughTheWindow) {
    OPEN_OR_SKIP(host);
    host->LoadScene([] {});
    // Saved now because the resize further down changes the screen height.
    const int height = Screen::height();

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 200;
    SDL_PushEvent(&e);
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = SDLK_p;
    SDL_PushEvent(&k);
    host->Step(1.0 / 60.0);
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_TRUE(Input::KeyDown(Key::P));
    EXPECT_NEAR(Input::PointerPosition().x, 100.0f, 1.0f);
    // SDL counts y from the top and Input from the bottom, so the value is flipped against the
    // height.
    EXPECT_NEAR(Input::PointerPosition().y, static_cast<float>(height - 200), 1.0f);

    SDL_Event up{};
    up.type = SDL_MOUSEBUTTONUP;
    up.button.button = SDL_BUTTON_LEFT;
    up.button.x = 300;
    up.button.y = 1000;
    SDL_PushEvent(&up);
    host->Step(1.0 / 60.0);
    EXPECT_FALSE(Input::PointerDown());
    EXPECT_TRUE(Input::PointerUp());
    EXPECT_FALSE(Input::PointerHeld());
    // No key release was sent, yet KeyDown is false again: it reports only the frame in which the
    // key went down.
    EXPECT_FALSE(Input::KeyDown(Key::P));
    EXPECT_NEAR(Input::PointerPosition().y, static_cast<float>(height - 1000), 1.0f);

    // A resize reaches the screen size before the next frame's updates.
    SDL_SetWindowSize(host->window(), 600, 900);
    host->Step(1.0 / 60.0);
    EXPECT_EQ(Screen::width(), 600);
    EXPECT_EQ(Screen::height(), 900);
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    // Draws a frame at the new size before reading back, so the pixels confirm that the drawing
    // surface was resized and not just the reported numbers.
    host->engine().RunFrame(1.0 / 60.0);
    ASSERT_TRUE(ScreenCapture::ReadPixels(w, h, rgba));
    EXPECT_EQ(w, 600);
    EXPECT_EQ(h, 900);

    EXPECT_FALSE(host->closeRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    host->Step(1.0 / 60.0);
    EXPECT_TRUE(host->closeRequested());
}

TEST(SdlInputTest, WindowCoordinatesBecomeBottomLeftDrawablePixels) {
    // The position is in window units; ww and wh are the window's size, dw and dh the size of the
    // drawable in pixels.
    struct Case {
        float x, y;
        int ww, wh, dw, dh;
        Vec2 expected;
    } cases[] = {
        {0, 0, 540, 1170, 540, 1170, {0, 1170}},
        {540, 1170, 540, 1170, 540, 1170, {540, 0}},
        {100, 200, 540, 1170, 1080, 2340, {200, 1940}},  // high-density display
        {10, 10, 0, 0, 300, 600, {10, 590}},             // no window size yet
    };
    for (const Case& c : cases) {
        // In the high-density case the scale is 1080 / 540 = 2, so 100, 200 becomes 200, 400 from
        // the top, and 2340 - 400 = 1940 from the bottom. With a window size of zero the position
        // is used unscaled: 600 - 10 = 590.
        Vec2 got = SdlInput::ToScreen(c.x, c.y, c.ww, c.wh, c.dw, c.dh);
        EXPECT_NEAR(got.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(got.y, c.expected.y, 1e-4f);
    }
}

}  // namespace
}  // namespace eng
