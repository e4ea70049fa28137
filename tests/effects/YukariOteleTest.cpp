/*
 * Runs a body and the tested component in a headless scene with gravity off, so each velocity
 * change comes from the component. The recorder samples after the kick in every physics step, and
 * the test compares the first two samples, then checks that the component removes itself and stops
 * acting on the body.
 */
#include <gtest/gtest.h>

#include <vector>

#include "effects/YukariOtele.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/time/Time.hpp"

namespace {

using game::YukariOtele;

// Records the body's velocity after each physics step.
class HizKaydi : public eng::Component {
public:
    eng::Ref<eng::Body> govde;
    std::vector<eng::Vec3> hizlar;
    int ExecutionOrder() const override { return 100; }  // after the kick of the same step
    void FixedUpdate() override { hizlar.push_back(govde->velocity()); }
};

TEST(YukariOtele, KicksUpwardKeepsHorizontalSpeedAndGoesAway) {
    eng::HeadlessHost host;
    eng::Ref<eng::Body> govde;
    eng::Ref<HizKaydi> kayit;
    eng::Ref<YukariOtele> tekme;
    host.LoadScene([&] {
        auto obje = eng::SceneObject::Create("ustGovde");
        obje->AddComponent<eng::BoxCollider>();
        govde = obje->AddComponent<eng::Body>();
        govde->SetUseGravity(false);
        // The starting y of -2 shows that the kick replaces vertical speed: adding 10 would give
        // 8, not the expected 10.
        govde->SetVelocity(eng::Vec3(3.0f, -2.0f, 1.0f));
        tekme = obje->AddComponent<YukariOtele>();
        kayit = obje->AddComponent<HizKaydi>();
        kayit->govde = govde;
    });
    ASSERT_TRUE(host.RunUntil([&] { return kayit->hizlar.size() >= 2; }, 10));
    EXPECT_NEAR(kayit->hizlar[0].y, 10.0f, 1e-4f);
    EXPECT_NEAR(kayit->hizlar[0].x, 3.0f, 1e-4f);
    EXPECT_NEAR(kayit->hizlar[0].z, 1.0f, 1e-4f);
    // One step of a 40 units/s² downward pull; with a 0.02 s step, 10 - 0.8 = 9.2.
    EXPECT_NEAR(kayit->hizlar[1].y, 10.0f - 40.0f * eng::Time::fixedDeltaTime(), 1e-4f);
    EXPECT_NEAR(kayit->hizlar[1].x, 3.0f, 1e-4f);

    host.RunSeconds(0.1);
    EXPECT_TRUE(tekme == nullptr);
    // Once gone, the body keeps whatever it had.
    const float sonY = govde->velocity().y;
    host.RunSeconds(0.1);
    EXPECT_NEAR(govde->velocity().y, sonY, 1e-4f);
}

}  // namespace
