/*
 * Carries one rewarded request at a time from asking to outcome. OdulluReklam stores the reward
 * action and placement, then shows the advert if one is loaded; the SDK events registered by
 * InitializeRewardedAds decide the rest. An outcome reports video_ads_watch and empties
 * odulVerilecekMetot, so later events for the same request find nothing to do. A closed or
 * undisplayable advert is followed by a new load at once, a failed load by a delayed one.
 */
#include "services/OdulluReklamScript.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>

#include "core/Anahtarlar.hpp"
#include "core/GameControl.hpp"
#include "platform/ads/AdSdk.hpp"
#include "platform/log/Log.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "platform/time/WallClock.hpp"
#include "services/AnalitikScript.hpp"

namespace game {

std::string OdulluReklamScript::adUnitId;
// Static, so the pending request belongs to the class and not to one component; an empty function
// means no request is waiting.
std::function<void()> OdulluReklamScript::odulVerilecekMetot;
std::string OdulluReklamScript::tur;

namespace {

constexpr const char* kRewarded = "rewarded";

}  // namespace

// Registers the handlers before the first load, so that load's result is heard too.
void OdulluReklamScript::InitializeRewardedAds() {
    using eng::AdEvent;
    using eng::AdFormat;
    using eng::AdNotification;
    eng::AdSdk& sdk = eng::AdSdk::Current();
    // The helper captures by reference, which holds because it is used only inside this call; the
    // handlers it stores capture `this` instead.
    const auto kayit = [&](AdEvent olay, std::function<void(const AdNotification&)> h) {
        sdk.AddHandler(this, AdFormat::Rewarded, olay, std::move(h));
    };
    kayit(AdEvent::Loaded,
          [this](const AdNotification& n) { OnRewardedAdLoadedEvent(n.adUnitId); });
    kayit(AdEvent::LoadFailed,
          [this](const AdNotification& n) { OnRewardedAdFailedEvent(n.adUnitId, n.error.code); });
    kayit(AdEvent::DisplayFailed, [this](const AdNotification& n) {
        OnRewardedAdFailedToDisplayEvent(n.adUnitId, n.error.code);
    });
    kayit(AdEvent::Displayed,
          [this](const AdNotification& n) { OnRewardedAdDisplayedEvent(n.adUnitId); });
    kayit(AdEvent::Clicked,
          [this](const AdNotification& n) { OnRewardedAdClickedEvent(n.adUnitId); });
    kayit(AdEvent::Hidden,
          [this](const AdNotification& n) { OnRewardedAdDismissedEvent(n.adUnitId); });
    kayit(AdEvent::Reward, [this](const AdNotification& n) {
        OnRewardedAdReceivedRewardEvent(n.adUnitId, n.reward);
    });
    LoadRewardedAd();
}

// An exception from the SDK ends here as a warning, so neither start-up nor a delayed retry is
// interrupted by it.
void OdulluReklamScript::LoadRewardedAd() {
    try {
        eng::AdSdk::Current().LoadRewardedAd(adUnitId);
    } catch (const std::exception& e) {
        eng::Log::Warning(std::string("OdulluReklamScript: rewarded load skipped: ") + e.what());
    }
}

bool OdulluReklamScript::OdulluReklamHazirMi() const {
    return eng::AdSdk::Current().IsRewardedAdReady(adUnitId);
}

// A new request replaces one still stored, placement included. Both are set before the show call
// because the event handlers read them.
void OdulluReklamScript::OdulluReklam(std::function<void()> metot, const std::string& placement) {
    tur = placement;
    odulVerilecekMetot = std::move(metot);
    odulAldi = false;
    if (!OdulluReklamHazirMi()) {
        // The request stays stored: a later load failure reports it as failed.
        AnalitikScript::ReklamVeri("video_ads_available", kRewarded, tur, "not_available");
        return;
    }
    AnalitikScript::ReklamVeri("video_ads_available", kRewarded, tur, "success");
    AnalitikScript::ReklamVeri("video_ads_started", kRewarded, tur, "start");
    eng::AdSdk::Current().ShowRewardedAd(adUnitId, tur);
}

// The level is read from the settings when the outcome arrives, not when the advert was requested.
void OdulluReklamScript::IzlemeVerisi(const std::string& result) const {
    AnalitikScript::OdulluIzledi(tur, result,
                                 eng::StoredSettings::Instance().GetInt(Anahtarlar::Level));
}

// A successful load starts the back-off over, so the next failure waits 2 s again.
void OdulluReklamScript::OnRewardedAdLoadedEvent(const std::string&) {
    retryAttempt = 0;
}

void OdulluReklamScript::OnRewardedAdFailedEvent(const std::string&, int) {
    try {
        if (odulVerilecekMetot) {
            IzlemeVerisi("failed");
            odulVerilecekMetot = nullptr;
        }
        retryAttempt += 1;
        // The wait doubles with each failure in a row: 2 s, 4 s, 8 s, up to 64 s from the sixth
        // on, where the exponent stops at kEnUzunBekleme.
        const float retryDelay =
            std::pow(2.0f, static_cast<float>(std::min(kEnUzunBekleme, retryAttempt)));
        Invoke([this] { LoadRewardedAd(); }, retryDelay, "LoadRewardedAd");
    } catch (const std::exception& e) {
        eng::Log::Warning(std::string("OdulluReklamScript: load failure handling stopped: ") +
                          e.what());
    }
}

// The request ends without a reward, and the next load starts at once because it was showing that
// failed, not loading.
void OdulluReklamScript::OnRewardedAdFailedToDisplayEvent(const std::string&, int) {
    if (odulVerilecekMetot) {
        IzlemeVerisi("failed");
        odulVerilecekMetot = nullptr;
    }
    LoadRewardedAd();
}

void OdulluReklamScript::OnRewardedAdDisplayedEvent(const std::string&) {}

void OdulluReklamScript::OnRewardedAdClickedEvent(const std::string&) {}

// After a reward the action is already gone and odulAldi is true, so closing reports nothing more.
// If the close comes first, the request ends as "dismiss" and a later reward event finds no action
// to run.
void OdulluReklamScript::OnRewardedAdDismissedEvent(const std::string&) {
    if (!odulAldi && odulVerilecekMetot) {
        // Closed before the end: no reward.
        IzlemeVerisi("dismiss");
        odulVerilecekMetot = nullptr;
    }
    odulAldi = false;
    LoadRewardedAd();
}

void OdulluReklamScript::OnRewardedAdReceivedRewardEvent(const std::string&, const eng::AdReward&) {
    if (odulVerilecekMetot) {
        IzlemeVerisi("watched");
        // Taken out before it runs, so it runs once even if it asks for another advert.
        std::function<void()> metot = std::move(odulVerilecekMetot);
        // A moved-from std::function may still hold something, so it is emptied explicitly before
        // the action runs.
        odulVerilecekMetot = nullptr;
        metot();
    }
    odulAldi = true;
    // ReklamScript measures its pause from this time, so a rewarded advert also holds back the
    // next interstitial.
    GameControl::reklamZamani = eng::WallClock::Now();
}

}  // namespace game
