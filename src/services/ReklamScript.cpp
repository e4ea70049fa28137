/*
 * Brings the advert SDK up and puts interstitials between a finished level and its follow-up.
 * Yapilandir must supply the key and ad units before Start, which sets up the SDK and the banner
 * and begins loading. ReklamGoster either runs the follow-up directly or parks it in finishMetot,
 * and the interstitial events later release it through BekleyeniCalistir.
 * GameControl::reklamZamani, also written by the rewarded adverts, holds the time the pause is
 * counted from.
 */
#include "services/ReklamScript.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/Anahtarlar.hpp"
#include "core/GameControl.hpp"
#include "platform/ads/AdConfig.hpp"
#include "platform/ads/AdSdk.hpp"
#include "platform/log/Log.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "platform/time/WallClock.hpp"
#include "services/AnalitikScript.hpp"
#include "services/OdulluReklamScript.hpp"

namespace game {

std::string ReklamScript::adUnitId;
// Static because ReklamGoster has no instance to work on, while the handlers that finish its work
// belong to a component.
std::function<void()> ReklamScript::finishMetot;

namespace {

constexpr const char* kInterstitial = "interstitial";
constexpr const char* kYerlesim = "level_finish";

}  // namespace

// The interstitial unit is shared by the class for the static ReklamGoster; the key and banner
// unit stay with this component.
void ReklamScript::Yapilandir(const eng::AdConfig& ayarlar) {
    adSdkKey = ayarlar.sdkKey;
    bannerAdUnitId = ayarlar.bannerAdUnitId;
    adUnitId = ayarlar.interstitialAdUnitId;
}

// The order matters: consent, the initialised handler and the key are in place before
// InitializeSdk, and the banner is created before it is shown.
void ReklamScript::Start() {
    eng::AdSdk& sdk = eng::AdSdk::Current();
    // The SDK keeps no consent between launches: the accepted notice is told again each start.
    if (eng::StoredSettings::Instance().GetInt(Anahtarlar::GDPR) == 1) sdk.SetHasUserConsent(true);
    sdk.AddInitializedHandler(this, [] { eng::Log::Info("Ad SDK initialised"); });
    sdk.SetSdkKey(adSdkKey);
    sdk.InitializeSdk();
    InitializeBannerAds();
    InitializeInterstitialAds();
    if (auto odullu = GetComponent<OdulluReklamScript>()) {
        odullu->InitializeRewardedAds();
    } else {
        eng::Log::Warning("ReklamScript: rewarded adverts skipped: no OdulluReklamScript on " +
                          name());
    }
    sdk.ShowBanner(bannerAdUnitId);
}

void ReklamScript::InitializeBannerAds() {
    eng::AdSdk::Current().CreateBanner(bannerAdUnitId, eng::Color(0.0f));
}

// The load comes last, so its Loaded or LoadFailed event already has a handler.
void ReklamScript::InitializeInterstitialAds() {
    using eng::AdEvent;
    using eng::AdFormat;
    using eng::AdNotification;
    eng::AdSdk& sdk = eng::AdSdk::Current();
    sdk.AddHandler(this, AdFormat::Interstitial, AdEvent::Loaded,
                   [this](const AdNotification& n) { OnInterstitialLoadedEvent(n.adUnitId); });
    sdk.AddHandler(
        this, AdFormat::Interstitial, AdEvent::LoadFailed,
        [this](const AdNotification& n) { OnInterstitialFailedEvent(n.adUnitId, n.error.code); });
    sdk.AddHandler(this, AdFormat::Interstitial, AdEvent::DisplayFailed,
                   [this](const AdNotification& n) {
                       InterstitialFailedToDisplayEvent(n.adUnitId, n.error.code);
                   });
    sdk.AddHandler(this, AdFormat::Interstitial, AdEvent::Hidden,
                   [this](const AdNotification& n) { OnInterstitialDismissedEvent(n.adUnitId); });
    sdk.AddHandler(this, AdFormat::Banner, AdEvent::Loaded,
                   [this](const AdNotification& n) { OnBannerAdLoadedEvent(n.adUnitId, n); });
    LoadInterstitial();
}

void ReklamScript::LoadInterstitial() {
    eng::AdSdk::Current().LoadInterstitial(adUnitId);
}

// The comparison is strict: after exactly 30 s the pause still holds, and just past it an advert
// may show.
bool ReklamScript::ReklamCoolDownBitti() {
    const auto gecen = eng::WallClock::Now() - GameControl::reklamZamani;
    return gecen > std::chrono::duration<double>(kCoolDownSaniye);
}

void ReklamScript::ReklamGoster(std::function<void()> metot) {
    // On level 1 or during the pause the follow-up runs at once and no availability event is
    // reported.
    if (eng::StoredSettings::Instance().GetInt(Anahtarlar::Level) >= 2 && ReklamCoolDownBitti()) {
        // Copied, not moved, because the path without an advert still calls `metot` below. It is
        // stored before the show call so that the events can find it.
        finishMetot = metot;
        eng::AdSdk& sdk = eng::AdSdk::Current();
        const bool hazir = sdk.IsInterstitialReady(adUnitId);
        // Without a live controller nobody would hear the advert end and the level would stall.
        const bool dinleniyor = sdk.HasHandler(eng::AdFormat::Interstitial, eng::AdEvent::Hidden);
        if (hazir && !dinleniyor) {
            eng::Log::Warning("ReklamGoster: interstitial skipped: no ReklamScript in the scene");
        }
        if (hazir && dinleniyor) {
            AnalitikScript::ReklamVeri("video_ads_available", kInterstitial, kYerlesim, "success");
            AnalitikScript::ReklamVeri("video_ads_started", kInterstitial, kYerlesim, "start");
            sdk.ShowInterstitial(adUnitId, kYerlesim);
            return;
        }
        // Also reported when an advert is ready but nothing listens for its end.
        AnalitikScript::ReklamVeri("video_ads_available", kInterstitial, kYerlesim,
                                   "not_available");
    }
    // Cleared so that a later advert event cannot run the same follow-up a second time; an empty
    // `metot` is simply skipped.
    finishMetot = nullptr;
    if (metot) metot();
}

// Callers check finishMetot first, since calling an empty std::function throws.
void ReklamScript::BekleyeniCalistir() {
    // Cleared before it runs: the follow-up may reach ReklamGoster again.
    std::function<void()> metot = std::move(finishMetot);
    finishMetot = nullptr;
    metot();
}

// Ends the back-off, and releases a follow-up that is still waiting without reporting a watch
// result.
void ReklamScript::OnInterstitialLoadedEvent(const std::string&) {
    retryAttempt = 0;
    if (finishMetot) BekleyeniCalistir();
}

void ReklamScript::OnInterstitialFailedEvent(const std::string&, int) {
    retryAttempt += 1;
    // Failures in a row wait 2 s, 4 s, 8 s and so on; the sixth and later ones wait 64 s. The
    // count returns to zero on the next successful load.
    const float retryDelay =
        std::pow(2.0f, static_cast<float>(std::min(kEnUzunBekleme, retryAttempt)));
    Invoke([this] { LoadInterstitial(); }, retryDelay, "LoadInterstitial");
    if (finishMetot) {
        AnalitikScript::ReklamVeri("video_ads_watch", kInterstitial, kYerlesim, "failed");
        BekleyeniCalistir();
    }
    // A failed load restarts the 30 s pause as well, so calls to ReklamGoster during it go
    // straight to their follow-up.
    GameControl::reklamZamani = eng::WallClock::Now();
}

// The level goes on as if the advert had ended, and a replacement is requested without the
// back-off delay.
void ReklamScript::InterstitialFailedToDisplayEvent(const std::string&, int) {
    if (finishMetot) {
        AnalitikScript::ReklamVeri("video_ads_watch", kInterstitial, kYerlesim, "failed");
        BekleyeniCalistir();
    }
    LoadInterstitial();
    GameControl::reklamZamani = eng::WallClock::Now();
}

// The usual end of an interstitial: the waiting follow-up runs, the next advert starts loading and
// the pause begins again.
void ReklamScript::OnInterstitialDismissedEvent(const std::string&) {
    if (finishMetot) {
        AnalitikScript::ReklamVeri("video_ads_watch", kInterstitial, kYerlesim, "watched");
        BekleyeniCalistir();
    }
    LoadInterstitial();
    GameControl::reklamZamani = eng::WallClock::Now();
}

// For a banner, loading itself is reported as "watched", so a banner that loads again is reported
// again.
void ReklamScript::OnBannerAdLoadedEvent(const std::string&, const eng::AdNotification&) {
    AnalitikScript::ReklamVeri("video_ads_watch", "banner", "level_start", "watched");
    eng::Log::Info("Banner ad loaded");
}

}  // namespace game
