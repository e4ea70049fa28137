/*
 * Builds every preview screen at three window sizes, saves a picture of each and checks that its
 * buttons and texts stay in the safe area, do not cover one another and fit their boxes. Topla
 * walks the interface tree below UIKontrol and collects a screen rectangle for each element, and
 * the parameterised test compares those rectangles. The stored values must be set before the scene
 * loads, and the opening animations must run before anything is measured. Where no graphics
 * context can be opened the test is skipped, not failed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/screens/ScreenPreview.hpp"
#include "content/screens/ScreenSettings.hpp"
#include "core/GeciciKayit.hpp"
#include "platform/app/WindowHost.hpp"
#include "platform/device/DataFolder.hpp"
#include "platform/render/ScreenCapture.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "support/OffscreenWindow.hpp"
#include "ui/UIKontrol.hpp"

namespace {

// A screen rectangle with a label for failure messages. The object is kept so that the test can
// also ask about its ancestors and its text.
struct Kutu {
    std::string ad;
    eng::Ref<eng::SceneObject> obje;
    eng::Vec2 min, max;
};

// Starts at one corner and grows over all four, so the order of the corners does not matter and a
// rotated element gets its enclosing upright box.
Kutu KutuOf(const std::string& ad, const eng::Ref<eng::SceneObject>& obje) {
    auto c = eng::RectTransform::Of(*obje)->GetScreenCorners();
    Kutu k{ad, obje, c[0], c[0]};
    for (const eng::Vec2& p : c) {
        k.min = glm::min(k.min, p);
        k.max = glm::max(k.max, p);
    }
    return k;
}

bool Atasi(const eng::SceneObject& ata, const eng::SceneObject& cocuk) {
    return cocuk.transform()->IsChildOf(*ata.transform());
}

// An image that lets taps through does not count, even at full size, because what lies behind it
// can still be pressed. Edges that exactly meet the screen's edges do count as covering.
bool EkraniKaplar(const eng::SceneObject& o, float w, float h) {
    eng::Ref<eng::Image> image = o.GetComponent<eng::Image>();
    if (!image || !image->raycastTarget) return false;
    const Kutu k = KutuOf("", o.transform()->gameObject());
    return k.min.x <= 0.0f && k.min.y <= 0.0f && k.max.x >= w && k.max.y >= h;
}

// What the player can read or press on the screens, in drawing order: visible buttons and
// non-empty texts. A full-screen blocker hides (and takes the taps of) everything drawn before it.
void Topla(const eng::Transform& t, float w, float h, std::vector<Kutu>& ogeler) {
    eng::SceneObject& o = t.object();
    if (!o.activeInHierarchy()) return;
    // The clearing comes before the object's own button, text and children are added, so a
    // blocking window keeps its own contents and drops only what was collected earlier.
    if (EkraniKaplar(o, w, h)) ogeler.clear();
    if (o.GetComponent<eng::Button>())
        ogeler.push_back(KutuOf("button " + o.name(), t.gameObject()));
    if (eng::Ref<eng::Text> text = o.GetComponent<eng::Text>(); text && !text->text.empty()) {
        ogeler.push_back(KutuOf("text '" + text->text + "'", t.gameObject()));
    }
    for (const eng::Transform* c : t.children())
        Topla(*c, w, h, ogeler);
}

std::vector<Kutu> Ogeler(float w, float h) {
    std::vector<Kutu> ogeler;
    // Without an interface the list stays empty, which the test's minimum of two elements turns
    // into a failure.
    if (game::UIKontrol* ui = game::UIKontrol::ui.get()) Topla(*ui->transform(), w, h, ogeler);
    return ogeler;
}

class ScreenLayout : public ::testing::TestWithParam<std::tuple<std::string, eng::Vec2>> {};

TEST_P(ScreenLayout, ButtonsAndTextsStayInsideTheSafeAreaAndApart) {
    const auto& [ekran, boyut] = GetParam();
    // Few rasteriser threads: the machine is shared and the pictures are small.
    setenv("LP_NUM_THREADS", "2", 0);
    core_test::GeciciKayit depo;
    eng::WindowOptions options = support::OffscreenWindow();
    options.width = static_cast<int>(boyut.x);
    options.height = static_cast<int>(boyut.y);
    eng::WindowHost host(options);
    if (!host.Open()) GTEST_SKIP() << "no GL ES 3 context: " << host.error();
    // A level with a kill count and some coins, as after a few wins.
    depo.kayit().SetInt("Level", 3);
    depo.kayit().SetInt("Para", 1234567);
    host.LoadScene([&] { content::BuildScreenPreviewScene(ekran); });
    // 1.7 s of opening animations in 30 frames: the software rasteriser is the test's cost, and
    // 30 frames still give every one-frame step of the screens (the shop's pictures) its turn.
    for (int i = 0; i < 30; ++i)
        host.Step(1.0 / 18.0);
    const float w = static_cast<float>(eng::Screen::width());
    const float h = static_cast<float>(eng::Screen::height());
    // Stops here if the window did not get the requested width, since the limits below would then
    // describe another screen.
    ASSERT_EQ(w, boyut.x);

    // The picture is written before the layout checks, so it exists even when one of them fails.
    const std::string png =
        (eng::DataFolder::Path() / ("screen-" + ekran + "-" + std::to_string(static_cast<int>(w)) +
                                    "x" + std::to_string(static_cast<int>(h)) + ".png"))
            .string();
    std::filesystem::create_directories(eng::DataFolder::Path());
    EXPECT_TRUE(eng::ScreenCapture::WritePng(png)) << png;

    const content::ScreenSettings ayar = content::ScreenSettings::Load();
    const float birim = h / 2160.0f;
    // The margins are in units of a 2160-high screen and y grows upwards. At a height of 1170 a
    // margin of 100 units is about 54.2 pixels, which puts the limits at about 53.2 and 1116.8
    // with the one pixel of tolerance.
    const float alt = ayar.safeBottom * birim - 1.0f;
    const float ust = h - ayar.safeTop * birim + 1.0f;

    const std::vector<Kutu> ogeler = Ogeler(w, h);
    ASSERT_GE(ogeler.size(), 2u) << ekran;
    for (const Kutu& k : ogeler) {
        EXPECT_GE(k.min.x, -1.0f) << ekran << ": " << k.ad;
        EXPECT_LE(k.max.x, w + 1.0f) << ekran << ": " << k.ad;
        EXPECT_GE(k.min.y, alt) << ekran << ": " << k.ad;
        EXPECT_LE(k.max.y, ust) << ekran << ": " << k.ad;
    }
    for (std::size_t i = 0; i < ogeler.size(); ++i) {
        for (std::size_t j = i + 1; j < ogeler.size(); ++j) {
            const Kutu& a = ogeler[i];
            const Kutu& b = ogeler[j];
            // A label on its own button overlaps it by design, so pairs where one contains the
            // other in the tree are left out.
            if (Atasi(*a.obje, *b.obje) || Atasi(*b.obje, *a.obje)) continue;
            // The size of the shared area, negative on an axis where the boxes are apart. Spans 10
            // to 50 and 40 to 80 share 50 - 40 = 10. Both axes must exceed one pixel, so boxes
            // that only touch pass.
            const eng::Vec2 ic = glm::min(a.max, b.max) - glm::max(a.min, b.min);
            EXPECT_FALSE(ic.x > 1.0f && ic.y > 1.0f)
                << ekran << ": " << a.ad << " overlaps " << b.ad;
        }
    }
    // Every single-line text fits the box it is laid out in.
    for (const Kutu& k : ogeler) {
        eng::Ref<eng::Text> t = k.obje->GetComponent<eng::Text>();
        if (!t || t->wrap) continue;
        // Compares the text's own layout box with the size it asks for, not the screen rectangles
        // used above.
        const eng::Vec2 kutu = t->rectTransform()->rect().size();
        const eng::Vec2 ister = t->PreferredSize();
        EXPECT_LE(ister.x, kutu.x + 1.0f) << ekran << ": text '" << t->text << "' " << ister.x
                                          << " wide in " << kutu.x << " at " << t->fontSize;
        EXPECT_LE(ister.y, kutu.y + 1.0f) << ekran << ": text '" << t->text << "' " << ister.y
                                          << " high in " << kutu.y << " at " << t->fontSize;
    }
}

// GoogleTest test names cannot contain a dot, which std::to_string would put into a float, so the
// sizes are cast to int first. A size ends up as 540x1170.
std::string Ad(const ::testing::TestParamInfo<ScreenLayout::ParamType>& info) {
    const auto& [ekran, boyut] = info.param;
    return ekran + "_" + std::to_string(static_cast<int>(boyut.x)) + "x" +
           std::to_string(static_cast<int>(boyut.y));
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenLayout,
                         ::testing::Combine(::testing::ValuesIn(content::ScreenPreview::Names()),
                                            ::testing::Values(eng::Vec2(540.0f, 1170.0f),
                                                              eng::Vec2(1080.0f, 1920.0f),
                                                              eng::Vec2(900.0f, 2100.0f))),
                         Ad);

}  // namespace
