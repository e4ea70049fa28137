#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.hpp"

namespace eng {
struct AdConfig;
struct AdNotification;
}  // namespace eng

namespace game {

// Starts the advert SDK, keeps the banner at the bottom and shows an interstitial between levels
// (never on level 1, never within 30 s of the last advert). Whatever happens, the follow-up
// handed to ReklamGoster runs exactly once: at once, or when the advert ends or fails.
class ReklamScript : public eng::Component {
public:
    static std::string adUnitId;               // interstitial ad unit
    static std::function<void()> finishMetot;  // the follow-up while an interstitial shows
    static constexpr double kCoolDownSaniye = 30.0;
    static constexpr int kEnUzunBekleme = 6;  // back-off stops growing at 2^6 s

    // The SDK key and ad units from the advert configuration.
    void Yapilandir(const eng::AdConfig& ayarlar);

    void Start() override;

    static void ReklamGoster(std::function<void()> metot);
    static bool ReklamCoolDownBitti();

    void InitializeBannerAds();
    void InitializeInterstitialAds();
    void LoadInterstitial();

    void OnInterstitialLoadedEvent(const std::string& adUnitId);
    void OnInterstitialFailedEvent(const std::string& adUnitId, int errorCode);
    void InterstitialFailedToDisplayEvent(const std::string& adUnitId, int errorCode);
    void OnInterstitialDismissedEvent(const std::string& adUnitId);
    void OnBannerAdLoadedEvent(const std::string& adUnitId, const eng::AdNotification& adInfo);

private:
    static void BekleyeniCalistir();

    std::string adSdkKey;
    std::string bannerAdUnitId;
    int retryAttempt = 0;
};

}  // namespace game
