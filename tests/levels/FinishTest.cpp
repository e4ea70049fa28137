/*
 * Plays the end of a level with the shipped finish building, camera rig, interface and hostages,
 * and checks how the win unfolds. The Finish fixture sets everything up with the camera 60 units
 * before the building; Enter then moves the camera onto the building's first stop, which sets off
 * the trigger. From there the tests advance the host's clock and compare flags, stored coins, the
 * progress bar and the hostages at moments just before and just after each expected change. Much
 * of the state is reached through the static pointers FinishBina::fb and KatanaHareket::kt, which
 * are usable once the scene has loaded.
 */
#include <gtest/gtest.h>

#include "levels/OwnStore.hpp"

#include <memory>
#include <vector>

#include "camera/CamJumpKontrol.hpp"
#include "content/levels/FinishPrefab.hpp"
#include "content/levels/HostagePrefab.hpp"
#include "content/levels/LevelData.hpp"
#include "content/rig/CameraRig.hpp"
#include "content/scenes/LevelHud.hpp"
#include "core/Anahtarlar.hpp"
#include "core/GameControl.hpp"
#include "enemies/CamOlumTrig.hpp"
#include "levels/FinishBina.hpp"
#include "levels/LevelGosterge.hpp"
#include "levels/Rehine.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "platform/ui/Image.hpp"
#include "sword/KatanaHareket.hpp"
#include "ui/UIKontrol.hpp"

namespace {

using eng::Ref;
using eng::SceneObject;
using eng::Vec3;
using game::FinishBina;

// A starting balance other than zero, so the tests can tell a reward added to the coins from one
// that replaces them.
constexpr int kCoins = 40;

// The shipped finish building with the camera rig standing well before it, the interface and
// the game controller; `hostages` hostages freed during the level.
struct Finish {
    levels_test::OwnStore store;
    eng::HeadlessHost host{1.0 / 50.0};
    content::CameraRig rig;
    content::LevelHud hud;
    Ref<game::GameControl> gc;
    std::vector<Ref<game::Rehine>> rehineler;
    Vec3 stop{0.0f};

    explicit Finish(int hostages) {
        // Level and coins are stored before the scene loads, so components that read them while
        // starting find these values.
        eng::StoredSettings::Instance().SetInt(game::Anahtarlar::Level, 3);
        eng::StoredSettings::Instance().SetInt(game::Anahtarlar::Para, kCoins);
        host.LoadScene([&] {
            auto data = std::make_shared<content::BuildingData>(content::LoadLevelData().finish);
            auto palette = std::make_shared<content::LevelPalette>();
            gc = SceneObject::Create("GameControl")->AddComponent<game::GameControl>();
            gc->rehineRenkSetleri = content::HostageColourSets();
            hud = content::BuildLevelHud();
            Ref<SceneObject> bina = eng::Instantiate(content::FinishPrefab(data, palette),
                                                     Vec3(0.0f, 0.0f, 100.0f), eng::kIdentity);
            // The stop is given in the building's own coordinates; it is turned into a world
            // position here because Enter places the camera with it.
            stop = bina->transform()->TransformPoint(data->stops.front().at);
            rig = content::BuildCameraRig(Vec3(0.0f, 8.0f, 40.0f));
            gc->oyuncu = rig.oyuncu;
            for (int i = 0; i < hostages; ++i) {
                Ref<SceneObject> r = eng::Instantiate(content::HostagePrefab(*palette),
                                                      Vec3(i * 2.0f, 0.0f, 20.0f), eng::kIdentity);
                // The game controller gets the transforms, while the fixture keeps the components
                // of the same hostages in the same order, so index i means the same hostage in
                // both lists.
                gc->rehineler.push_back(r->transform());
                rehineler.push_back(r->GetComponent<game::Rehine>());
            }
        });
        // The components get a few frames to start before the katana is switched on; the tests
        // need it on to see the finish switch it off.
        host.RunFrames(3);
        game::KatanaHareket::kt->hareket = true;
    }
    // The camera arrives at the last stop, inside the trigger.
    void Enter() {
        rig.kamera->transform()->SetPosition(stop);
        // The jump into the trigger is noticed while frames run, so about 0.04 seconds have
        // already passed when Enter returns. The waits in the tests leave room for that.
        host.RunFrames(2);
    }
    float Fill() const { return hud.lg->asamaBar->GetComponent<eng::Image>()->fillAmount(); }
    // A win needs both signs: the hostages released and the bar completely full.
    bool Won() const { return FinishBina::fb->rehinelerSerbest && Fill() == 1.0f; }
};

TEST(Finish, WinsAtOnceWithoutTheChestAndAfterItsSequenceWithIt) {
    for (bool chest : {false, true}) {
        Finish f(0);
        if (chest) FinishBina::fb->SandikBonus();
        f.Enter();
        EXPECT_TRUE(f.rig.kontrol->sonPosaGecildi);
        EXPECT_TRUE(FinishBina::fb->finisheGirildi);
        EXPECT_EQ(f.Won(), !chest) << "chest " << chest;
        // The katana stops one second after the entry, with or without the chest.
        f.host.RunSeconds(0.85);
        EXPECT_TRUE(game::KatanaHareket::kt->hareket);
        f.host.RunSeconds(0.25);
        EXPECT_FALSE(game::KatanaHareket::kt->hareket);
        if (chest) {
            const float sure = FinishBina::fb->sandikAcmaSuresi;
            // About 1.14 seconds have passed, so this wait ends roughly 0.16 seconds before the
            // chest's time is up: the coins are already paid but the win is still to come. The
            // next 0.3 seconds carry it past the end.
            f.host.RunSeconds(sure - 1.3);
            EXPECT_FALSE(f.Won());
            EXPECT_EQ(eng::StoredSettings::Instance().GetInt(game::Anahtarlar::Para),
                      kCoins + FinishBina::kSandikParasi);
            f.host.RunSeconds(0.3);
            EXPECT_TRUE(f.Won());
        } else {
            EXPECT_EQ(eng::StoredSettings::Instance().GetInt(game::Anahtarlar::Para), kCoins);
        }
        // A second entry changes nothing.
        f.rig.kamera->transform()->SetPosition(Vec3(0.0f, 8.0f, 40.0f));
        f.host.RunFrames(2);
        f.Enter();
        EXPECT_TRUE(f.Won());
    }
}

// An enemy left behind on a roof can still walk into the camera's death box once the camera
// has reached the finish: during the chest's sequence or after the win. The level is won
// there; it must not be lost as well (lose screen under the win, a "win" finish event for a
// level that also counts as lost).
TEST(Finish, AnEnemyReachingTheCameraAtTheFinishDoesNotLoseTheLevel) {
    // OnTheWay is the control case: it proves that the enemy built below really does set off the
    // death box, so its silence in the other two cases means something.
    enum class Yer { OnTheWay, Finish, FinishWithChest };
    for (Yer yer : {Yer::OnTheWay, Yer::Finish, Yer::FinishWithChest}) {
        SCOPED_TRACE(static_cast<int>(yer));
        Finish f(0);
        if (yer == Yer::FinishWithChest) FinishBina::fb->SandikBonus();
        if (yer != Yer::OnTheWay) f.Enter();
        Ref<SceneObject> dusman = SceneObject::Create("Geride kalan");
        dusman->SetTag("Rakip");
        dusman->AddComponent<eng::BoxCollider>()->SetSize(Vec3(0.5f));
        // Without gravity the enemy stays where it is put instead of falling out of the death box.
        dusman->AddComponent<eng::Body>()->SetUseGravity(false);
        // The box's position is read after Enter, so the enemy lands where the box is now and not
        // where it stood at the start.
        dusman->transform()->SetPosition(f.rig.olumTrig->transform()->position());
        f.host.RunSeconds(0.5);
        if (yer == Yer::OnTheWay) {
            EXPECT_TRUE(f.rig.camOlum->oldu);  // caught before the finish, as always
            continue;
        }
        // Waits past the chest's full sequence, so the case with the chest has also reached its
        // win before the result is checked.
        f.host.RunSeconds(FinishBina::fb->sandikAcmaSuresi + 0.5);
        EXPECT_FALSE(f.rig.camOlum->oldu);
        EXPECT_TRUE(f.Won());
        const game::UIKontrol& ui = *f.hud.ui;
        ASSERT_TRUE(ui.gonderilenBitis.has_value());
        EXPECT_EQ(ui.gonderilenBitis->sonuc, "win");
        EXPECT_FALSE(ui.gameoverBanner && ui.gameoverBanner->activeInHierarchy());
    }
}

TEST(Finish, HostagesRunOneSecondApartAndTakeTheSeatsInJumpOrder) {
    Finish f(3);
    // A copy, because the building's own list gets shorter as hostages take their seats; the last
    // check expects it to have lost three.
    const std::vector<Ref<eng::Transform>> seats = FinishBina::fb->salSoketList;
    for (const Ref<game::Rehine>& r : f.rehineler)
        EXPECT_FALSE(r->enabled());
    f.Enter();
    ASSERT_TRUE(f.Won());
    auto running = [&] {
        int n = 0;
        for (const Ref<game::Rehine>& r : f.rehineler)
            n += r->enabled() ? 1 : 0;
        return n;
    };
    // Counting from the entry, the checks fall at about 0.04, 0.94, 1.14 and 2.14 seconds, giving
    // 1, 1, 2 and 3 hostages on the move.
    EXPECT_EQ(running(), 1);
    f.host.RunSeconds(0.9);
    EXPECT_EQ(running(), 1);
    f.host.RunSeconds(0.2);
    EXPECT_EQ(running(), 2);
    f.host.RunSeconds(1.0);
    EXPECT_EQ(running(), 3);
    // Each runs zamanAraliklari.x seconds, jumps for one second and sits.
    f.host.RunSeconds(f.rehineler[2]->zamanAraliklari.x + f.rehineler[2]->zamanAraliklari.y + 0.5);
    for (std::size_t i = 0; i < f.rehineler.size(); ++i) {
        const game::Rehine& r = *f.rehineler[i];
        EXPECT_EQ(r.hedef2, seats[i]) << i;
        EXPECT_LT(glm::length(r.transform()->position() - seats[i]->position()), 1e-3f) << i;
        EXPECT_TRUE(r.anim->IsInState("Otur")) << r.anim->currentState();
    }
    EXPECT_EQ(FinishBina::fb->salSoketList.size(), seats.size() - 3);
}

TEST(Finish, AHostageCheersWhenItsStageIsCleared) {
    Finish f(1);
    game::Rehine& r = *f.rehineler[0];
    EXPECT_TRUE(r.canvas->activeSelf());
    // Called directly, without entering the finish: cheering hides the hostage's canvas and
    // changes its animation. The frames that follow let the animator reach the new state.
    r.Kazandi();
    f.host.RunFrames(2);
    EXPECT_FALSE(r.canvas->activeSelf());
    EXPECT_TRUE(r.anim->IsInState("Sevin"));
}

}  // namespace
