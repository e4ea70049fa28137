/*
 * Checks one component in three roles: wobbling its object's scale, laying bones out along a line
 * and chaining joints to bodies. Each test builds a small scene in a headless host. The bone and
 * chain tests fill the component's public fields by hand, call one method and compare positions or
 * links at once. The wobble depends on engine time, so its test runs frames and, after a restart,
 * compares with a value worked out from the same clock.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "cutting/JellyKesim.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/SixAxisJoint.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"
#include "support/VectorExpect.hpp"

namespace {

using eng::Ref;
using eng::SceneObject;
using eng::Vec3;
using game::JellyKesim;

TEST(JellyKesim, WobbleStartsAtBaseSizeSwingsAndSettles) {
    eng::HeadlessHost host;
    Ref<JellyKesim> j;
    host.LoadScene([&] { j = SceneObject::Create("jole")->AddComponent<JellyKesim>(); });
    // The first frame's scale: sin 0 = 0, so exactly the base size, 2, not 1.
    host.RunFrames(1);
    EXPECT_EQ(j->transform()->localScale(), Vec3(2.0f));

    float enBuyuk = 0.0f;
    for (int i = 0; i < 60; ++i) {
        host.RunFrames(1);
        enBuyuk = std::max(enBuyuk, std::abs(j->transform()->localScale().x - 2.0f));
        const Vec3 s = j->transform()->localScale();
        EXPECT_EQ(s.x, s.y);
        EXPECT_EQ(s.x, s.z);
    }
    EXPECT_GT(enBuyuk, 0.1f);
    // The swing is at most 0.5 / (10 t + 0.5), with t half the seconds since the start. After 20 s
    // t is 10 and that bound is about 0.005, inside the 0.01 allowed.
    host.RunSeconds(20.0);
    EXPECT_NEAR(j->transform()->localScale().x, 2.0f, 0.01f);

    // A restart begins at the base size again and swings as at first.
    j->HareketBasla();
    host.RunFrames(1);
    // Time is read after the frame, so the expected value belongs to the scale just set. At t = 0
    // both divisors are 0.5 and the result is exactly 2.
    const float t = (eng::Time::time() - j->baslaZaman) * 0.5f;
    const float beklenen =
        0.5f * std::sin(t * (25.0f / (t * 0.5f + 0.5f))) / (t * 10.0f + 0.5f) + 2.0f;
    EXPECT_NEAR(j->transform()->localScale().x, beklenen, 1e-5f);
}

TEST(JellyKesim, BonesLineUpFromTheThirdBone) {
    eng::HeadlessHost host;
    Ref<JellyKesim> j;
    std::vector<Ref<SceneObject>> kemik;
    host.LoadScene([&] {
        j = SceneObject::Create("jole")->AddComponent<JellyKesim>();
        const Vec3 yerler[] = {Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(2, 2, 0), Vec3(5, 1, 0),
                               Vec3(7, 7, 7)};
        for (const Vec3& y : yerler) {
            kemik.push_back(SceneObject::Create("kemik"));
            kemik.back()->transform()->SetPosition(y);
            j->kemikler.push_back(kemik.back()->transform());
        }
    });
    j->KesimYap();
    // The first bone is at the origin, so the third one's position is also the span L between
    // them. In steps of L / 4 the first four bones land on (2, 2, 0), (2.5, 2.5, 0), (3, 3, 0) and
    // (3.5, 3.5, 0); the fifth stays put.
    const Vec3 B(2, 2, 0);
    const float L = glm::length(Vec3(2, 2, 0));
    const Vec3 u = Vec3(2, 2, 0) / L;
    for (int i = 0; i < 4; ++i) {
        testsupport::ExpectNear(B + (L * 0.25f) * static_cast<float>(i) * u,
                                kemik[static_cast<std::size_t>(i)]->transform()->position());
    }
    testsupport::ExpectNear(Vec3(7, 7, 7), kemik[4]->transform()->position());
}

TEST(JellyKesim, ChainLinksEachJointToTheNextBody) {
    // A chain of one is the edge case: its link is first and last at once and must stay
    // unconnected.
    for (const int adet : {1, 4}) {
        SCOPED_TRACE(adet);
        eng::HeadlessHost host;
        Ref<JellyKesim> j;
        std::vector<Ref<SceneObject>> halka;
        host.LoadScene([&] {
            j = SceneObject::Create("jole")->AddComponent<JellyKesim>();
            Ref<SceneObject> zincir = SceneObject::Create("zincir");
            j->Kemikle = zincir->transform();
            for (int i = 0; i < adet; ++i) {
                halka.push_back(SceneObject::Create("halka", zincir->transform()));
                halka.back()->transform()->SetLocalPosition(Vec3(0.0f, -0.3f * i, 0.0f));
                halka.back()->AddComponent<eng::Body>()->SetKinematic(true);
                halka.back()->AddComponent<eng::SixAxisJoint>();
            }
        });
        j->KemikAta();
        for (int i = 0; i < adet; ++i) {
            const auto eklem =
                halka[static_cast<std::size_t>(i)]->GetComponent<eng::SixAxisJoint>();
            if (i + 1 < adet) {
                EXPECT_EQ(eklem->connectedBody(),
                          halka[static_cast<std::size_t>(i + 1)]->GetComponent<eng::Body>());
            } else {
                EXPECT_FALSE(eklem->connectedBody()) << "the last link, or a single one";
            }
        }
    }
}

}  // namespace
