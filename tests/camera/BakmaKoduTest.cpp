/*
 * Drives the camera's aiming and travelling components on a headless host at 60 frames a second.
 * The aiming tests build a Kamera, place bare objects or a real enemy around it, fill BakmaKodu's
 * targetList, and then call EnYakinKontrol directly or let frames run before reading m_Target and
 * the transforms. Looks and retargeting depend on elapsed time, so the order of state changes and
 * RunSeconds calls matters. The last test leaves aiming aside and follows CamJump between two
 * stops.
 */
#include <gtest/gtest.h>

#include "camera/BakmaKodu.hpp"
#include "camera/CamJump.hpp"
#include "content/enemy/EnemyPrefab.hpp"
#include "enemies/RagdolKontrol.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Prefab.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"

namespace {

using eng::Ref;
using eng::SceneObject;
using eng::Vec3;

struct Kamera {
    eng::HeadlessHost host{1.0 / 60.0};
    Ref<SceneObject> kamera;
    Ref<game::BakmaKodu> bakma;
    Ref<game::CamJump> jump;

    Kamera() {
        host.LoadScene([&] {
            kamera = SceneObject::Create("Main Camera");
            kamera->SetTag(eng::Camera::kMainCameraTag);
            kamera->AddComponent<eng::Camera>();
            bakma = kamera->AddComponent<game::BakmaKodu>();
            jump = kamera->AddComponent<game::CamJump>();
        });
        host.RunFrames(1);
    }
    Ref<SceneObject> Nokta(Vec3 p) {
        Ref<SceneObject> o = SceneObject::Create("hedef");
        o->transform()->SetPosition(p);
        return o;
    }
};

TEST(BakmaKodu, NearestSearchPicksTheEarlierOfEqualsAndWakesOnlyANewTarget) {
    Kamera k;
    Ref<SceneObject> uzak = k.Nokta({0.0f, 0.0f, 1500.0f});  // never chosen
    // These two mirror each other at 3 units on either side of the camera, so only their order in
    // the list decides: a stands before b and wins.
    Ref<SceneObject> a = k.Nokta({3.0f, 0.0f, 0.0f});
    Ref<SceneObject> b = k.Nokta({-3.0f, 0.0f, 0.0f});
    *k.bakma->targetList = {uzak, a, b};
    k.bakma->EnYakinKontrol();
    EXPECT_EQ(k.bakma->m_Target, a);

    // An enemy that becomes the target starts walking at once.
    Ref<SceneObject> dusman =
        eng::Instantiate(content::EnemyPrefab(), Vec3(0.0f, 1.0f, 2.0f), eng::kIdentity);
    k.host.RunFrames(1);
    ASSERT_FALSE(dusman->GetComponent<game::RagdolKontrol>()->hareket);
    // At (0, 1, 2) the enemy is about 2.2 away against 3 for a, so adding it changes the result of
    // the next search.
    k.bakma->targetList->push_back(dusman);
    k.bakma->EnYakinKontrol();
    EXPECT_EQ(k.bakma->m_Target, dusman);
    EXPECT_TRUE(dusman->GetComponent<game::RagdolKontrol>()->hareket);
    EXPECT_EQ(k.bakma->bakilacakKonum(), Vec3(0.0f));
}

TEST(BakmaKodu, ForgetsADeadTargetAfterATenthAndTakesTheNextNearest) {
    Kamera k;
    Ref<SceneObject> a = k.Nokta({0.0f, 0.0f, 4.0f});
    Ref<SceneObject> b = k.Nokta({0.0f, 0.0f, 6.0f});
    *k.bakma->targetList = {a, b};
    k.bakma->EnYakinKontrol();
    // The sequence is started while a is still listed; erasing a afterwards leaves b as the only
    // candidate. At 0.05 s the old target must still be held, and at 0.15 s in total the switch
    // must be done.
    k.bakma->StartSequence(k.bakma->RagdolldanHaber(a));
    k.bakma->targetList->erase(k.bakma->targetList->begin());
    k.host.RunSeconds(0.05);
    EXPECT_EQ(k.bakma->m_Target, a);
    k.host.RunSeconds(0.1);
    EXPECT_EQ(k.bakma->m_Target, b);
    // The camera turns toward it on real time.
    k.host.RunSeconds(2.0);
    EXPECT_LT(eng::math::Angle(k.kamera->transform()->forward(), eng::kForward), 1.0f);
}

TEST(BakmaKodu, ABlastOverridesEverythingAndTheShieldHoldsStill) {
    Kamera k;
    Ref<SceneObject> kalkan = SceneObject::Create("Kalkan", k.kamera->transform());
    k.bakma->kalkan = kalkan;
    Ref<SceneObject> hedef = k.Nokta({5.0f, 0.0f, 5.0f});
    *k.bakma->targetList = {hedef};
    k.bakma->EnYakinKontrol();
    k.host.RunSeconds(2.0);
    // With a target the shield turns toward it too.
    const Vec3 yon = glm::normalize(Vec3(5.0f, 0.0f, 5.0f) - k.kamera->transform()->position());
    EXPECT_LT(eng::math::Angle(kalkan->transform()->forward(), yon), 2.0f);

    // Not turned by the aim: it keeps its pose on the camera.
    const eng::Quat kalkanAci = kalkan->transform()->localRotation();
    // With this flag up, the point handed to SetBakilacakKonum is not taken and still reads zero,
    // yet the blast look that follows turns the camera all the same.
    k.bakma->kameraHareketEdiyor = true;
    k.bakma->SetBakilacakKonum({0.0f, 0.0f, 10.0f});
    EXPECT_EQ(k.bakma->bakilacakKonum(), Vec3(0.0f));
    k.bakma->VarileBak({-6.0f, 0.0f, 0.0f});
    k.host.RunSeconds(1.2);
    EXPECT_LT(eng::math::Angle(k.kamera->transform()->forward(), -eng::kRight), 2.0f);
    EXPECT_LT(eng::math::Angle(kalkan->transform()->localRotation(), kalkanAci), 0.5f);

    // Once the blast has been seen the camera turns back to the enemy it spared.
    k.host.RunSeconds(game::BakmaKodu::kVarilBakisSuresi);
    EXPECT_FALSE(k.bakma->varileBak);
    k.host.RunSeconds(2.0);
    const Vec3 hedefe =
        hedef->transform()->position() + eng::kUp - k.kamera->transform()->position();
    EXPECT_LT(eng::math::Angle(k.kamera->transform()->forward(), glm::normalize(hedefe)), 2.0f);
}

TEST(BakmaKodu, ASecondBlastKeepsItsOwnLook) {
    Kamera k;
    k.bakma->VarileBak({-6.0f, 0.0f, 0.0f});
    // Taking the look's length as 1, the first blast comes at 0 and the second at 0.6. The check
    // at 1.2 falls after the first look's end but only 0.6 into the second; the one at 1.8 is 1.2
    // into the second, past its end.
    k.host.RunSeconds(game::BakmaKodu::kVarilBakisSuresi * 0.6);
    k.bakma->VarileBak({6.0f, 0.0f, 0.0f});
    k.host.RunSeconds(game::BakmaKodu::kVarilBakisSuresi * 0.6);
    EXPECT_TRUE(k.bakma->varileBak);  // the first blast's time is up, not the second's
    k.host.RunSeconds(game::BakmaKodu::kVarilBakisSuresi * 0.6);
    EXPECT_FALSE(k.bakma->varileBak);
}

TEST(BakmaKodu, ThePeriodicSearchRetargetsWithoutWaking) {
    Kamera k;
    Ref<SceneObject> dusman =
        eng::Instantiate(content::EnemyPrefab(), Vec3(0.0f, 1.0f, 3.0f), eng::kIdentity);
    Ref<SceneObject> uzak = k.Nokta({0.0f, 0.0f, 9.0f});
    *k.bakma->targetList = {uzak};
    k.bakma->EnYakinKontrol();
    k.host.RunFrames(1);
    // Pushed after the direct search, so only the component's own timed search can find it, about
    // 3.2 away against 9. Unlike a direct EnYakinKontrol call, that search leaves hareket false.
    k.bakma->targetList->push_back(dusman);
    k.host.RunSeconds(1.1);  // one period
    EXPECT_EQ(k.bakma->m_Target, dusman);
    EXPECT_FALSE(dusman->GetComponent<game::RagdolKontrol>()->hareket);
}

TEST(CamJump, ApproachesTheStopAndCountsAsArrivedWithinThreeUnits) {
    Kamera k;
    Ref<SceneObject> durak = k.Nokta({0.0f, 0.0f, 20.0f});
    k.jump->ilkPos = k.Nokta({0.0f, 0.0f, 0.0f})->transform();
    k.jump->ikincilPos = durak->transform();
    // Negative means no arrival seen yet, so the condition below stores only the first distance at
    // which ziplandi is up.
    float ilkVaris = -1.0f;
    ASSERT_TRUE(k.host.RunUntil(
        [&] {
            const float d = glm::length(k.kamera->transform()->position() - Vec3(0, 0, 20));
            if (k.jump->ziplandi && ilkVaris < 0.0f) ilkVaris = d;
            return d < 0.01f;
        },
        600));
    EXPECT_GT(ilkVaris, 2.0f);  // measured before the step that moved it a tenth closer
    EXPECT_LT(ilkVaris, 3.0f);

    // While another component moves the camera, travel holds still.
    k.jump->kameraHareketEdiyor = true;
    k.kamera->transform()->SetPosition({5.0f, 0.0f, 0.0f});
    k.host.RunFrames(10);
    EXPECT_EQ(k.kamera->transform()->position(), Vec3(5.0f, 0.0f, 0.0f));
    // From (5, 0, 0) the stop is about 20.6 away, so the arrival flag has to drop even though
    // travel is held.
    EXPECT_FALSE(k.jump->ziplandi);
}

}  // namespace
