/*
 * Plays the first level headlessly and follows its finger hint: hidden once the scene is built,
 * shown some time after play begins, destroyed about three seconds later. The saved level and GDPR
 * values are written before the scene is built, and Basla is called only after the hidden state
 * has been checked.
 */
#include <gtest/gtest.h>

#include "levels/OwnStore.hpp"

#include "content/scenes/LevelScene.hpp"
#include "core/Anahtarlar.hpp"
#include "enemies/DusmanCetesi.hpp"
#include "enemies/Zirhlar.hpp"
#include "levels/BolumUretim.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "platform/time/Time.hpp"
#include "ui/UIKontrol.hpp"

namespace {

TEST(Tutorial, LevelOneShowsTheFingerAtItsUnarmouredGangForThreeSeconds) {
    levels_test::OwnStore store;
    eng::StoredSettings::Instance().SetInt(game::Anahtarlar::Level, 1);
    eng::StoredSettings::Instance().SetInt(game::Anahtarlar::GDPR, 1);  // no privacy notice
    eng::HeadlessHost host(1.0 / 60.0);
    content::LevelScene scene;
    host.LoadScene([&] { scene = content::BuildLevelScene(); });
    host.RunFrames(5);  // a first run sets the shop up and reloads once
    ASSERT_TRUE(scene.built);
    EXPECT_EQ(game::BolumUretim::bolumIsim, "FirstLevel");
    EXPECT_EQ(game::BolumUretim::bolumDiff, 1);

    const eng::Ref<eng::SceneObject> finger = scene.ui->finger;
    EXPECT_FALSE(finger->activeSelf());
    for (const eng::Ref<game::DusmanCetesi>& cete : eng::FindObjectsOfType<game::DusmanCetesi>()) {
        for (const eng::Ref<eng::SceneObject>& d : *cete->dusmanlar) {
            EXPECT_TRUE(d->GetComponent<game::Zirhlar>()->acikZirhlar.empty());
        }
    }
    scene.ui->Basla();
    ASSERT_TRUE(game::UIKontrol::basladi);
    // The limit is 60 * 20 frames, which is 20 s at the host's step of 1/60 s.
    ASSERT_TRUE(host.RunUntil([&] { return finger && finger->activeSelf(); }, 60 * 20));
    const float shown = eng::Time::time();
    // A Ref turns false when its object is destroyed, so merely hiding the finger would not end
    // this wait. A timeout shows up in the elapsed-time check below.
    host.RunUntil([&] { return !finger; }, 60 * 20);
    EXPECT_NEAR(eng::Time::time() - shown, 3.0f, 0.1f);
}

}  // namespace
