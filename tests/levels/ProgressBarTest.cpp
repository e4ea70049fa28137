/*
 * Drives the level progress bar through its own methods, without a fight, and checks the fill, the
 * level text and the layout of the segments. Bar stores level 6, builds the interface and runs one
 * frame; the tests then set an enemy count by hand and report deaths or the finish.
 */
#include <gtest/gtest.h>

#include "levels/OwnStore.hpp"

#include <string>

#include "content/scenes/LevelHud.hpp"
#include "core/Anahtarlar.hpp"
#include "levels/LevelGosterge.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "platform/ui/GridLayout.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace {

using game::LevelGosterge;

struct Bar {
    levels_test::OwnStore store;
    eng::HeadlessHost host{1.0 / 60.0};
    content::LevelHud hud;

    Bar() {
        // Stored before the interface is built, which takes its level text from this value.
        eng::StoredSettings::Instance().SetInt(game::Anahtarlar::Level, 6);
        host.LoadScene([&] { hud = content::BuildLevelHud(); });
        host.RunFrames(1);
    }
    float Fill() const { return hud.lg->asamaBar->GetComponent<eng::Image>()->fillAmount(); }
};

TEST(ProgressBar, EachDeathFillsOneShareAndTheFinishFillsItAll) {
    Bar b;
    LevelGosterge& lg = *b.hud.lg;
    lg.mevcutDusmanAdet = 4;
    EXPECT_EQ(b.Fill(), 0.0f);
    EXPECT_EQ(lg.mevcutLevelText->text, "6");
    // With four enemies a death is worth 0.25. The fifth and sixth calls go past the total: the
    // fill stays at 1 while the counter still climbs to 6.
    const float expected[] = {0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 1.0f};
    for (float e : expected) {
        lg.AsamaYenile();
        EXPECT_FLOAT_EQ(b.Fill(), e) << lg.gecilmisAsamaAdet;
    }
    EXPECT_EQ(lg.gecilmisAsamaAdet, 6);

    // The finish fills the bar whatever the count.
    Bar fresh;
    fresh.hud.lg->mevcutDusmanAdet = 9;
    fresh.hud.lg->AsamaYenile();
    // One death of nine leaves the bar at about 0.11, so a full bar here can come only from the
    // finish.
    fresh.hud.lg->SonPosaGecildiTetikleme();
    EXPECT_EQ(fresh.Fill(), 1.0f);

    // The next level shows at once; the stored level waits for the reload.
    fresh.hud.lg->LevelAtla();
    EXPECT_EQ(fresh.hud.lg->mevcutLevelText->text, "7");
    EXPECT_EQ(fresh.hud.lg->gecilmisAsamaAdet, 0);
    EXPECT_EQ(eng::StoredSettings::Instance().GetInt(game::Anahtarlar::Level), 6);
}

TEST(ProgressBar, SegmentsShareTheContainerWidthLessTheSpacing) {
    Bar b;
    LevelGosterge& lg = *b.hud.lg;
    eng::Transform& kutu = *lg.asamaKonteyner->transform();
    const float width = lg.asamaKonteyner->GetComponent<eng::RectTransform>()->sizeDelta().x;
    const float spacing = lg.asamaKonteyner->GetComponent<eng::GridLayout>()->spacing.x;
    lg.AsamaUret(5);
    EXPECT_FLOAT_EQ(lg.gostergeGenislik, width);
    // Five segments have six gaps, one on each side and four between. A width of 620 with a
    // spacing of 10 would leave 560, or 112 for each segment.
    EXPECT_FLOAT_EQ(lg.gostergeIslenmisGenislik, width - spacing * 6.0f);
    EXPECT_FLOAT_EQ(lg.asamaGenislik, (width - spacing * 6.0f) / 5.0f);
    EXPECT_FLOAT_EQ(lg.asamaKonteyner->GetComponent<eng::GridLayout>()->cellSize.x,
                    lg.asamaGenislik);
    ASSERT_EQ(kutu.childCount(), 5);
    for (int i = 0; i < 5; ++i) {
        eng::SceneObject& s = *kutu.GetChild(i)->gameObject();
        EXPECT_EQ(s.name(), "Asama " + std::to_string(i + 1));
        EXPECT_EQ(s.GetComponent<eng::Image>()->color, lg.varsayilanRenk);
    }
    // Zero would also be the divisor of the segment width. The call leaves the five existing
    // segments in place.
    lg.AsamaUret(0);  // nothing to draw
    EXPECT_EQ(kutu.childCount(), 5);
}

}  // namespace
