#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdNetwork.hpp"
#include "platform/ads/AdTypes.hpp"
#include "platform/loop/EngineSystem.hpp"
#include "platform/math/Types.hpp"
#include "platform/scene/Ref.hpp"

namespace eng {

class Component;

// The advertising mediation SDK as the game sees it: start-up with a key, user consent, a
// banner, and load / is-ready / show for interstitial and rewarded adverts. Notifications from
// the network are queued and handed to the registered handlers on the main thread at the start
// of a frame (step 2 of the frame loop), never in the middle of game code.
//
// Handlers belong to a component: once it is destroyed (a scene reload) they are dropped, and
// the new scene registers its own. The SDK itself, its network and what that network has loaded
// live as long as the engine.
class AdSdk final : public EngineSystem {
public:
    using Handler = std::function<void(const AdNotification&)>;

    static AdSdk& Current();

    // Replaces the network; without one the first use makes a simulated network with default
    // settings.
    void UseNetwork(std::unique_ptr<AdNetwork> network);
    AdNetwork& network();

    void AddInitializedHandler(Ref<Component> owner, std::function<void()> handler);
    void SetSdkKey(std::string key) { sdkKey_ = std::move(key); }
    const std::string& sdkKey() const { return sdkKey_; }
    void InitializeSdk();
    bool initialized() const { return initialized_; }
    // Full-screen adverts displayed so far (interstitial and rewarded).
    int shownCount() const { return shown_; }

    void SetHasUserConsent(bool consent);
    bool hasUserConsent() const { return consent_; }

    void CreateBanner(const std::string& adUnitId, Color background = Color(0.0f));
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);

    void LoadInterstitial(const std::string& adUnitId);
    bool IsInterstitialReady(const std::string& adUnitId);
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement = {});

    void LoadRewardedAd(const std::string& adUnitId);
    bool IsRewardedAdReady(const std::string& adUnitId);
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = {});

    // True while a full-screen advert covers the game.
    bool showingFullScreen();

    void AddHandler(Ref<Component> owner, AdFormat format, AdEvent event, Handler handler);
    // A handler of a live owner is registered for this notification.
    bool HasHandler(AdFormat format, AdEvent event) const;

    void DeliverNotifications() override;
    void OnSceneUnload() override;

private:
    struct Registration {
        Ref<Component> owner;
        AdFormat format;
        AdEvent event;
        Handler handler;
    };
    struct InitRegistration {
        Ref<Component> owner;
        std::function<void()> handler;
    };
    void DropDeadOwners();
    void Deliver(const AdNotification& notification);

    std::unique_ptr<AdNetwork> network_;
    std::vector<Registration> handlers_;
    std::vector<InitRegistration> initHandlers_;
    std::string sdkKey_;
    bool initialized_ = false;
    int shown_ = 0;
    bool consent_ = false;
};

}  // namespace eng
