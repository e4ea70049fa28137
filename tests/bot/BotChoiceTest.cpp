#include <gtest/gtest.h>

#include <utility>

#include "content/bot/AutoplayBot.hpp"
#include "content/bot/AutoplayRun.hpp"
#include "content/bot/ScreenButton.hpp"
#include "content/screens/Screens.hpp"
#include "core/Anahtarlar.hpp"
#include "core/GeciciKayit.hpp"
#include "enemies/EnemyScene.hpp"
#include "levels/LevelGosterge.hpp"
#include "platform/device/Screen.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/RectTransform.hpp"
#include "ui/UIKontrol.hpp"

namespace {

using eng::Vec3;

// Enemies in front of the camera at z = 4 and 8, and one behind it at z = -12 (the camera is
// at z = -6 looking along +z).
struct TargetScene {
    enemytest::EnemyScene scene{
        {Vec3(0.0f, 0.0f, 4.0f), Vec3(1.0f, 0.0f, 8.0f), Vec3(0.0f, 0.0f, -12.0f)}};
    eng::Ref<content::AutoplayBot> bot;

    TargetScene() {
        content::AutoplayOptions o;
        o.pause = 0.05f;
        bot = content::AddAutoplayBot(o);
        game::UIKontrol::basladi = true;
        scene.host.RunFrames(2);
    }
    ~TargetScene() { game::UIKontrol::basladi = false; }
    void Kill(std::size_t i) { scene.Rk(i)->YasiyorMu = false; }
};

TEST(BotChoice, AimsOnlyAtLivingEnemiesInFrontOfTheCamera) {
    TargetScene t;
    EXPECT_EQ(t.bot->Hedef(), t.scene.enemies[0]);  // the nearest one in front
    t.Kill(0);
    EXPECT_EQ(t.bot->Hedef(), t.scene.enemies[1]);
    t.Kill(1);
    // Only the enemy behind the camera is alive: nothing to aim at, so no stroke at all.
    EXPECT_FALSE(t.bot->Hedef());
    const int before = t.bot->swipes();
    t.scene.host.RunSeconds(2.0);
    EXPECT_EQ(t.bot->swipes(), before);
}

TEST(BotChoice, SwipesWhileALivingEnemyIsInFront) {
    TargetScene t;
    t.scene.host.RunSeconds(1.0);
    EXPECT_GT(t.bot->swipes(), 0);
}

// The screens alone at a window size, with the bot: it must find and tap start, after the
// privacy notice on a first run.
TEST(BotChoice, FindsTheStartButtonAtAnyWindowSize) {
    const std::pair<int, int> sizes[] = {{540, 1170}, {1080, 1920}, {720, 1600}, {1440, 2560}};
    for (const bool firstRun : {false, true}) {
        for (const auto& [w, h] : sizes) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) +
                         (firstRun ? ", first run" : ""));
            core_test::GeciciKayit store;
            store.kayit().SetInt(game::Anahtarlar::Level, 1);
            store.kayit().SetInt(game::Anahtarlar::GDPR, firstRun ? 0 : 1);
            store.kayit().SetInt(game::Anahtarlar::Count, firstRun ? 0 : 1);
            eng::Screen::SetSize(w, h);
            game::UIKontrol::basladi = false;
            eng::HeadlessHost host;
            eng::Ref<content::AutoplayBot> bot;
            host.LoadScene([&] {
                eng::SceneObject::Create("LevelGosterge")->AddComponent<game::LevelGosterge>();
                content::BuildScreens();
                bot = content::AddAutoplayBot();
            });
            host.RunFrames(2);
            game::UIKontrol* ui = game::UIKontrol::ui.get();
            ASSERT_NE(ui, nullptr);
            eng::Vec2 at;
            const eng::Ref<eng::Button> start = content::ScreenButton::On(ui->baslaButon);
            if (!firstRun) {
                ASSERT_TRUE(content::ScreenButton::Centre(start, at));
                const auto corners =
                    ui->baslaButon->GetComponent<eng::RectTransform>()->GetScreenCorners();
                EXPECT_GT(at.x, corners[0].x);
                EXPECT_LT(at.x, corners[2].x);
                EXPECT_GT(at.y, corners[0].y);
                EXPECT_LT(at.y, corners[2].y);
            }
            host.RunSeconds(4.0);
            EXPECT_TRUE(game::UIKontrol::basladi);
            EXPECT_FALSE(ui->gdprEkran && ui->gdprEkran->activeInHierarchy());
        }
    }
    eng::Screen::SetSize(eng::Screen::kDefaultWidth, eng::Screen::kDefaultHeight);
    game::UIKontrol::basladi = false;
}

}  // namespace
