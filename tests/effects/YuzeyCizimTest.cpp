/*
 * Renders one animated surface through a hidden offscreen window and compares pixels from two
 * chosen frames to show that the shader moves. The fixture builds the scene and runs the host to
 * completion, while a capture component inside the scene copies the chosen frames as they are
 * drawn. Pixel checks therefore run only after the window loop has ended. A machine that can't
 * open the window skips the tests, but a run that opens and then fails counts as a failure.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

#include "content/meshes/MeshShapes.hpp"
#include "effects/JellyClickReceiver.hpp"
#include "effects/SuHareket.hpp"
#include "platform/app/WindowHost.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/ScreenCapture.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Sequence.hpp"

namespace {

using eng::Ref;
using eng::SceneObject;
using eng::Vec3;

// Keeps the pixels of chosen frames, read once everything has been drawn.
class KareOku : public eng::Component {
public:
    // Frame indices counted from 0 at this component's first end of frame. They are filled in
    // after AddComponent and read again on each frame; a repeated index would store the same frame
    // twice.
    std::vector<int> kareler;
    std::vector<std::vector<std::uint8_t>> resimler;
    int genislik = 0;
    int yukseklik = 0;

    void Start() override { StartSequence(Oku()); }

private:
    eng::Sequence Oku() {
        for (int kare = 0;; ++kare) {
            // Waits until the frame is drawn, since reading earlier would miss what this frame
            // renders.
            co_await eng::EndOfFrame{};
            for (const int k : kareler) {
                if (k != kare) continue;
                resimler.emplace_back();
                eng::ScreenCapture::ReadPixels(genislik, yukseklik, resimler.back());
            }
        }
    }
};

// One surface filling most of the view of a camera at the origin looking along +z.
struct YuzeyCizimi {
    std::unique_ptr<eng::WindowHost> host;
    Ref<KareOku> okuyucu;
    // Set only when Open fails. After Ac returns false, an empty reason means that the run itself
    // went wrong, which is how the tests choose between skip and failure.
    std::string neden;

    bool Ac(eng::Shading yuzey, const std::vector<int>& kareler) {
        eng::WindowOptions o;
        o.offscreen = true;
        o.hidden = true;
        // Needs a non-empty list with its largest index last. For {5, 40} this runs 42 frames,
        // leaving a margin after the last capture.
        o.frames = kareler.back() + 2;
        host = std::make_unique<eng::WindowHost>(o);
        if (!host->Open()) {
            neden = host->error();
            return false;
        }
        host->LoadScene([&] {
            Ref<SceneObject> kamera = SceneObject::Create("Main Camera");
            kamera->SetTag(eng::Camera::kMainCameraTag);
            kamera->AddComponent<eng::Camera>()->backgroundColor = eng::Color(0, 0, 0, 1);
            Ref<SceneObject> yuz = SceneObject::Create("yuzey");
            yuz->transform()->SetPosition(Vec3(0.0f, 0.0f, 3.0f));
            // Tips the flat slab so its upward normal becomes about (0, 0.17, -0.98), facing the
            // camera.
            yuz->transform()->SetRotation(eng::math::Euler(-80.0f, 0.0f, 0.0f));
            yuz->AddComponent<eng::MeshFilter>()->SetSharedMesh(
                yuzey == eng::Shading::Water
                    ? content::MeshShapes::Box(Vec3(6.0f, 0.05f, 6.0f))
                    : content::MeshShapes::Ellipsoid(Vec3(0.8f), Vec3(0.0f), 24, 16));
            yuz->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(
                std::make_shared<eng::Material>("yuzey", eng::Color(0.2f, 0.6f, 0.9f, 1.0f),
                                                yuzey));
            if (yuzey == eng::Shading::Water) {
                yuz->AddComponent<game::SuHareket>()->degerler = eng::Vec4(3.0f, 2.0f, 2.0f, 2.0f);
            } else {
                yuz->AddComponent<game::JellyClickReceiver>();
            }
            okuyucu = SceneObject::Create("okuyucu")->AddComponent<KareOku>();
            okuyucu->kareler = kareler;
        });
        return host->Run() == 0;
    }
};

// Counts pixels whose red, green and blue differences sum to more than 30; alpha is ignored.
// Differences of 10, 10 and 10 don't count, while 11, 10 and 10 do. Buffers of unequal length are
// compared up to the shorter one.
int Fark(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    int n = 0;
    for (std::size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4) {
        if (std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) >
            30)
            ++n;
    }
    return n;
}

TEST(YuzeyCizimi, WaterRipplesMoveWithTheTextureOffset) {
    YuzeyCizimi c;
    if (!c.Ac(eng::Shading::Water, {5, 40})) {
        if (!c.neden.empty()) GTEST_SKIP() << "no GL ES 3 context: " << c.neden;
        FAIL() << "the window run failed";
    }
    ASSERT_EQ(c.okuyucu->resimler.size(), 2u);
    const auto& ilk = c.okuyucu->resimler[0];
    std::set<int> tonlar;
    for (std::size_t i = 0; i + 3 < ilk.size(); i += 4)
        tonlar.insert(ilk[i + 2] / 4);
    EXPECT_GT(tonlar.size(), 8u) << "a flat toon face would show one or two tones";
    // Requires changed pixels worth more than four full image rows.
    EXPECT_GT(Fark(ilk, c.okuyucu->resimler[1]), c.okuyucu->genislik * 4)
        << "the ripples did not move";
}

TEST(YuzeyCizimi, JellyWobblesTheSilhouetteOverTime) {
    YuzeyCizimi c;
    if (!c.Ac(eng::Shading::Jelly, {5, 17})) {
        if (!c.neden.empty()) GTEST_SKIP() << "no GL ES 3 context: " << c.neden;
        FAIL() << "the window run failed";
    }
    ASSERT_EQ(c.okuyucu->resimler.size(), 2u);
    EXPECT_GT(Fark(c.okuyucu->resimler[0], c.okuyucu->resimler[1]), 200)
        << "the jelly did not move";
}

}  // namespace
