/*
 * Checks how a button that offers a rewarded advert follows whether one is ready. Each test
 * switches the scripted network's fill on or off, builds a button in the scene, runs frames and
 * then reads the interactable flag and the sprite. The first two tests attach InternetKontrol by
 * hand with its own on and off pictures; the last one goes through content::AddRewardedIndicator,
 * which is given no pictures and has to derive the disabled look from the button's own.
 */
#include <gtest/gtest.h>

#include "content/services/RewardedIndicator.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ProceduralSprites.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Sprite.hpp"
#include "services/InternetKontrol.hpp"
#include "services/ReklamSahnesi.hpp"

namespace {

using eng::AdFormat;
using services_test::ReklamSahnesi;

// Filled inside the scene builder and read after the load, which is why the tests declare it
// outside the lambda.
struct Dugme {
    eng::Ref<game::InternetKontrol> kontrol;
    eng::Ref<eng::Image> resim;
    eng::Ref<eng::Button> buton;
};

TEST(InternetKontrolTest, TheButtonFollowsTheRewardedAdvertsReadinessFrameByFrame) {
    ReklamSahnesi s;
    const auto sahneResmi = eng::ProceduralSprites::Circle(8);
    const auto acik = eng::ProceduralSprites::Check(8);
    const auto kapali = eng::ProceduralSprites::Cross(8);
    Dugme d;
    // Must come before Yukle, because the first rewarded advert is asked for in there.
    s.ag().SetFill(AdFormat::Rewarded, false);
    s.Yukle(2);
    // Added after the first adverts were asked for: none is ready.
    s.host.LoadScene([&] {
        // Kur replaces s.servisler, so the load requested further down goes to the controllers of
        // this scene and not to those Yukle built.
        s.Kur();
        auto tuval = eng::Canvas::Create();
        auto r = eng::RectTransform::Create("Revive", tuval->transform());
        d.resim = r->gameObject()->AddComponent<eng::Image>();
        d.resim->sprite = sahneResmi;
        d.buton = r->gameObject()->AddComponent<eng::Button>();
        d.kontrol = r->gameObject()->AddComponent<game::InternetKontrol>();
        d.kontrol->acikResim = acik;
        d.kontrol->kapaliResim = kapali;
    });
    s.host.RunFrames(1);
    EXPECT_FALSE(d.kontrol->statuDegisim());
    EXPECT_FALSE(d.buton->interactable());
    EXPECT_EQ(d.resim->sprite, kapali);

    // The advert arrives: the same frame's Update turns the button on.
    s.ag().SetFill(AdFormat::Rewarded, true);
    // Asks for the advert by hand so that the test need not sit out the retry delay after a failed
    // load.
    s.servisler.odulluReklam->LoadRewardedAd();
    s.host.RunFrames(1);
    EXPECT_TRUE(d.kontrol->statuDegisim());
    EXPECT_TRUE(d.buton->interactable());
    EXPECT_EQ(d.resim->sprite, acik);
}

TEST(InternetKontrolTest, AButtonThatWasNeverDisabledKeepsItsSceneLook) {
    ReklamSahnesi s;
    const auto sahneResmi = eng::ProceduralSprites::Circle(8);
    Dugme d;
    s.Yukle(2);
    // The case needs an advert that is ready before the button exists; without it the button would
    // be disabled at first and the test would prove nothing.
    ASSERT_TRUE(s.servisler.odulluReklam->OdulluReklamHazirMi());
    s.host.LoadScene([&] {
        s.Kur();
        auto tuval = eng::Canvas::Create();
        auto r = eng::RectTransform::Create("Common", tuval->transform());
        d.resim = r->gameObject()->AddComponent<eng::Image>();
        d.resim->sprite = sahneResmi;
        d.buton = r->gameObject()->AddComponent<eng::Button>();
        d.kontrol = r->gameObject()->AddComponent<game::InternetKontrol>();
        // Both pictures differ from the scene's circle, so a swap to either one would show up in
        // the sprite check.
        d.kontrol->acikResim = eng::ProceduralSprites::Check(8);
        d.kontrol->kapaliResim = eng::ProceduralSprites::Cross(8);
    });
    s.host.RunFrames(5);
    EXPECT_TRUE(d.kontrol->statuDegisim());
    // The status is true, yet acikResim was not applied: the picture is swapped when the button
    // comes back from disabled, not merely because an advert is ready.
    EXPECT_EQ(d.resim->sprite, sahneResmi);
}

}  // namespace

namespace {

TEST(InternetKontrolTest, TheIndicatorGreysAButtonWhosePictureSitsOnAChild) {
    ReklamSahnesi s;
    s.ag().SetFill(AdFormat::Rewarded, false);
    eng::Ref<eng::Image> yuz;
    eng::Ref<eng::Button> buton;
    const auto yesil =
        eng::ProceduralSprites::RoundedRect(32, 32, 8.0f, eng::Color(0.3f, 0.8f, 0.2f, 1.0f));
    // Set before Yukle, since Kur runs ek while the scene is being built.
    s.ek = [&] {
        auto tuval = eng::Canvas::Create();
        auto r = eng::RectTransform::Create("GetIt", tuval->transform());
        auto cocuk = eng::RectTransform::Create("Yuz", r->transform());
        yuz = cocuk->gameObject()->AddComponent<eng::Image>();
        yuz->sprite = yesil;
        buton = r->gameObject()->AddComponent<eng::Button>();
        // The image is on the child and the button on the parent, so targetGraphic is the link
        // from one to the other.
        buton->targetGraphic = yuz;
        content::AddRewardedIndicator(r->gameObject());
    };
    s.Yukle(2);
    EXPECT_FALSE(buton->interactable());
    ASSERT_NE(yuz->sprite, yesil);
    // The centre of the 32 by 32 sprite lies clear of the rounded corners, so it shows the plain
    // fill. The green has channels 0.3, 0.8 and 0.2; grey means all three agree to within 0.01,
    // with alpha still 1.
    const eng::Color gri = yuz->sprite->GetPixel(16, 16);
    EXPECT_NEAR(gri.x, gri.y, 1e-2f);
    EXPECT_NEAR(gri.y, gri.z, 1e-2f);
    EXPECT_FLOAT_EQ(gri.w, 1.0f);
    EXPECT_EQ(yuz->sprite->border, yesil->border) << "a sliced button stays sliced";

    s.ag().SetFill(AdFormat::Rewarded, true);
    s.servisler.odulluReklam->LoadRewardedAd();
    s.host.RunFrames(1);
    EXPECT_TRUE(buton->interactable());
    EXPECT_EQ(yuz->sprite, yesil);
}

}  // namespace
