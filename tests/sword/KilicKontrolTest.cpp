#include <gtest/gtest.h>

#include "platform/time/Time.hpp"
#include "support/VectorExpect.hpp"
#include "sword/KilicSahnesi.hpp"

namespace {

using eng::Vec2;
using eng::Vec3;

TEST(KilicKontrol, PressSlowsTimeAndReleaseRestoresItEvenInOneFrame) {
    {
        KilicSahnesi s;
        s.Bas(Vec2(200.0f, 300.0f));
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), s.kh->timeScale);
        s.Birak(Vec2(200.0f, 300.0f));
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
    }
    {
        // Slow-motion request first, normal speed last: the frame ends at normal speed.
        KilicSahnesi s;
        s.host.input().PressAt(Vec2(200.0f, 300.0f));
        s.host.input().ReleaseAt(Vec2(200.0f, 300.0f));
        s.host.input().NextFrame();
        s.host.RunFrames(1);
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
        EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), 0.02f);
    }
}

TEST(KilicKontrol, MarkerTurnsOnlyAfterMoreThanTwentyPixels) {
    KilicSahnesi s;
    const Vec3 once = s.Isaret();
    s.Bas(Vec2(100.0f, 100.0f));
    s.Cek(Vec2(115.0f, 100.0f));
    testsupport::ExpectNear(s.Isaret(), once, 1e-6f);
    // The sword still follows the finger: 15 px at 1 unit per 100 px.
    EXPECT_NEAR(s.kk->suruklemeKonumu().x - s.Merkez().x, 0.15f, 1e-5f);

    s.Cek(Vec2(120.0f, 100.0f));  // exactly 20 px since the last update: still not
    testsupport::ExpectNear(s.Isaret(), once, 1e-6f);
    s.Cek(Vec2(120.0f, 125.0f));  // (20, 25) since the press: it turns, keeping its height
    const Vec2 n = glm::normalize(Vec2(20.0f, 25.0f));
    testsupport::ExpectNear(s.Isaret(), Vec3(-n.x, once.y, n.y), 1e-5f);

    s.Cek(Vec2(130.0f, 125.0f));  // 10 px since that update: stays
    testsupport::ExpectNear(s.Isaret(), Vec3(-n.x, once.y, n.y), 1e-5f);
}

TEST(KilicKontrol, DragPastTheDiscStaysOnTheRimAndComesBackAtOnce) {
    KilicSahnesi s(1.0f, 1.0f);
    s.Bas(Vec2(100.0f, 100.0f));
    s.Cek(Vec2(400.0f, 500.0f));  // 3, 4 units away: far outside a disc of 1
    const Vec3 c = s.Merkez();
    const Vec3 p = s.kk->suruklemeKonumu();
    EXPECT_NEAR(glm::length(Vec2(p) - Vec2(c)), 1.0f, 1e-5f);
    testsupport::ExpectNear(p, c + Vec3(0.6f, 0.8f, 0.0f), 1e-5f);

    // The excess is not stored: 100 px back to the left moves it one unit left of the rim.
    s.Cek(Vec2(300.0f, 500.0f));
    const Vec3 geri = s.kk->suruklemeKonumu();
    const Vec3 beklenen = c + Vec3(-0.4f, 0.8f, 0.0f);
    testsupport::ExpectNear(geri, beklenen, 1e-4f);
}

TEST(KilicKontrol, TargetPushesForwardWhenCentredAndBackWhenFarSideways) {
    struct Durum {
        const char* ad;
        float pikselX;      // drag to the right
        float pikselY;      // drag up
        float yukari;       // height factor above the centre
        Vec3 beklenenFark;  // hedefPos - centre once the sword has got there
    };
    const Durum durumlar[] = {
        {"centred: one unit forward", 0.0f, 0.0f, 1.0f, Vec3(0.0f, 0.0f, 1.0f)},
        {"1 unit right: half a unit", 100.0f, 0.0f, 1.0f, Vec3(1.0f, 0.0f, 0.5f)},
        {"2.5 units right: pushed back", 250.0f, 0.0f, 1.0f, Vec3(2.5f, 0.0f, -0.25f)},
        {"above, factor 2: height tripled", 0.0f, 50.0f, 2.0f, Vec3(0.0f, 1.5f, 1.0f)},
        {"below, factor 1: height doubled", 0.0f, -50.0f, 2.0f, Vec3(0.0f, -1.0f, 1.0f)},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        KilicSahnesi s(5.0f, 1.0f);
        s.kk->yukariCarpan = d.yukari;
        s.Bas(Vec2(300.0f, 300.0f));
        s.Cek(Vec2(300.0f + d.pikselX, 300.0f + d.pikselY));
        s.host.RunSeconds(2.0);  // the sword settles where its target holds still
        testsupport::ExpectNear(s.kk->hedefKonum() - s.Merkez(), d.beklenenFark, 2e-3f);
        testsupport::ExpectNear(s.kilic->transform()->localPosition(), s.kk->hedefKonum(), 2e-3f);
    }
}

TEST(KilicKontrol, TallerScreenNeedsALongerSwipe) {
    for (const float oran : {1.0f, 2.0f}) {
        SCOPED_TRACE(oran);
        KilicSahnesi s(5.0f, 1.0f);
        game::UIKontrol::ekranOrani = oran;
        s.Bas(Vec2(100.0f, 100.0f));
        s.Cek(Vec2(160.0f, 180.0f));
        const Vec3 fark = s.kk->suruklemeKonumu() - s.Merkez();
        testsupport::ExpectNear(fark, Vec3(0.6f / oran, 0.8f / oran, 0.0f), 1e-5f);
    }
}

TEST(KilicKontrol, DisabledSwordNeitherMovesNorSlowsTime) {
    KilicSahnesi s;
    s.kk->SetEnabled(false);
    const Vec3 once = s.kilic->transform()->localPosition();
    s.Bas(Vec2(100.0f, 100.0f));
    s.Cek(Vec2(180.0f, 100.0f));
    s.host.RunFrames(10);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
    testsupport::ExpectNear(s.kilic->transform()->localPosition(), once, 1e-6f);
}

}  // namespace
