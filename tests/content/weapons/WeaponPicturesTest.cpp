#include <gtest/gtest.h>

#include <stb_image_write.h>

#include <vector>

#include "content/weapons/WeaponPictures.hpp"
#include "platform/app/WindowHost.hpp"
#include "platform/device/DataFolder.hpp"
#include "platform/ui/Sprite.hpp"
#include "support/OffscreenWindow.hpp"

namespace {

using content::WeaponPictures;

// Drawn through a real GL ES context (SDL's offscreen driver): every weapon's picture shows its
// model, centred, on a transparent background. The pictures are also written side by side to
// weapon-pictures.png in the test's data folder, for looking at.
TEST(WeaponPictures, EveryPictureShowsItsModelOnATransparentBackground) {
    eng::WindowHost host(support::OffscreenWindow());
    if (!host.Open()) GTEST_SKIP() << "no GL ES 3 context: " << host.error();
    eng::Ref<WeaponPictures> pictures;
    host.LoadScene([&] { pictures = WeaponPictures::Create(content::WeaponSet::Build()); },
                   "studio");
    for (int i = 0; i < game::kSilahAdedi; ++i) {
        EXPECT_EQ(pictures->picture(static_cast<game::TumSilahlar>(i))->GetPixel(128, 128).w, 0.0f)
            << "transparent until drawn";
    }
    ASSERT_TRUE(pictures->DrawAll());
    EXPECT_TRUE(pictures->done());

    const int n = WeaponPictures::kSize;
    std::vector<std::uint8_t> sheet(static_cast<std::size_t>(n) * 7 * n * 4 * 4, 0);
    for (int i = 0; i < game::kSilahAdedi; ++i) {
        const auto w = static_cast<game::TumSilahlar>(i);
        SCOPED_TRACE(game::SilahAdi(w));
        const eng::Sprite& s = *pictures->picture(w);
        int solid = 0, dark = 0;
        eng::Vec2 lo(1e9f), hi(-1e9f);
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                const eng::Color c = s.GetPixel(x, y);
                if (c.w < 0.5f) continue;
                ++solid;
                if (c.x + c.y + c.z < 0.45f) ++dark;
                lo = glm::min(lo, eng::Vec2(x, y));
                hi = glm::max(hi, eng::Vec2(x, y));
            }
        }
        EXPECT_GT(solid, n * n / 40) << "the picture is (nearly) blank";
        EXPECT_GT(dark, 100) << "no outline";
        EXPECT_EQ(s.GetPixel(0, 0).w, 0.0f) << "the background must stay transparent";
        // Framed to fill the picture on its long side.
        EXPECT_GT(std::max(hi.x - lo.x, hi.y - lo.y), n * 0.8f);
        const int ox = (i % 4) * n, oy = (i / 4) * n;
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                const std::size_t src = (static_cast<std::size_t>(n - 1 - y) * n + x) * 4;
                const std::size_t dst =
                    (static_cast<std::size_t>(oy + y) * 4 * n + static_cast<std::size_t>(ox + x)) *
                    4;
                for (int k = 0; k < 4; ++k)
                    sheet[dst + k] = s.pixels()[src + k];
            }
        }
    }
    const auto path = eng::DataFolder::Path() / "weapon-pictures.png";
    stbi_write_png(path.c_str(), 4 * n, 7 * n, 4, sheet.data(), 4 * n * 4);
}

// A picture is drawn once per engine: the next scene's studio shows the kept pictures at once and
// has nothing left to draw, while one never drawn (the scene left first) waits to be drawn.
TEST(WeaponPictures, ALaterSceneKeepsThePicturesAlreadyDrawn) {
    eng::WindowHost host(support::OffscreenWindow());
    if (!host.Open()) GTEST_SKIP() << "no GL ES 3 context: " << host.error();
    eng::Ref<WeaponPictures> pictures;
    const int index = host.LoadScene(
        [&] { pictures = WeaponPictures::Create(content::WeaponSet::Build()); }, "studio");
    const auto first = game::TumSilahlar::Katana;
    pictures->DrawFirst(first);
    const std::shared_ptr<eng::Sprite> drawn = pictures->picture(first);
    host.Step(1.0 / 60.0);
    host.Step(1.0 / 60.0);  // the first picture is drawn on the scene's second frame
    ASSERT_GE(pictures->drawnCount(), 1);
    ASSERT_FALSE(pictures->done());
    const int left = game::kSilahAdedi - pictures->drawnCount();

    host.engine().LoadSceneNow(index);
    EXPECT_EQ(pictures->picture(first), drawn) << "the drawn picture is the same sprite";
    EXPECT_GT(pictures->picture(first)->GetPixel(128, 128).w, 0.0f);
    ASSERT_TRUE(pictures->DrawAll());
    EXPECT_EQ(pictures->drawnCount(), left) << "only the pictures never drawn are drawn";
}

}  // namespace
