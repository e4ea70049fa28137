/*
 * Forwards the game's advert calls to one owned network and carries that network's reports back to
 * handlers registered by components. Requests go straight down through network(), while events
 * come up in DeliverNotifications, which advances the network, then takes the initialisation
 * signal, then the queued notifications. Deliver matches each notification to registrations by
 * format and event. A scene unload clears registrations whose owner is gone but leaves the network
 * in place.
 */
#include "platform/ads/AdSdk.hpp"

#include <algorithm>

#include "platform/ads/SimulatedAdNetwork.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/Engine.hpp"
#include "platform/scene/Component.hpp"

namespace eng {

AdSdk& AdSdk::Current() {
    return Engine::Current().System<AdSdk>();
}

// Destroys the previous network, if there was one. Consent granted earlier is repeated to the new
// one; false is not passed on, as consent_ is also false before anybody has answered.
void AdSdk::UseNetwork(std::unique_ptr<AdNetwork> network) {
    network_ = std::move(network);
    if (network_ && consent_) network_->SetConsent(true);
}

// The forwarding calls come through here, so even a query such as IsInterstitialReady creates a
// network when none was set.
AdNetwork& AdSdk::network() {
    if (!network_) UseNetwork(std::make_unique<SimulatedAdNetwork>(SimulatedAdSettings{}));
    return *network_;
}

void AdSdk::AddInitializedHandler(Ref<Component> owner, std::function<void()> handler) {
    initHandlers_.push_back({owner, std::move(handler)});
}

void AdSdk::InitializeSdk() {
    network().Initialize(sdkKey_);
}

void AdSdk::SetHasUserConsent(bool consent) {
    // Stored before network() runs, so a network created by this very call gets a granted consent
    // from UseNetwork; the call below is what carries a refusal.
    consent_ = consent;
    network().SetConsent(consent);
}

void AdSdk::CreateBanner(const std::string& adUnitId, Color background) {
    network().CreateBanner(adUnitId, background);
}

void AdSdk::ShowBanner(const std::string& adUnitId) {
    network().ShowBanner(adUnitId);
}

void AdSdk::HideBanner(const std::string& adUnitId) {
    network().HideBanner(adUnitId);
}

void AdSdk::LoadInterstitial(const std::string& adUnitId) {
    network().Load(AdFormat::Interstitial, adUnitId);
}

bool AdSdk::IsInterstitialReady(const std::string& adUnitId) {
    return network().IsReady(AdFormat::Interstitial, adUnitId);
}

void AdSdk::ShowInterstitial(const std::string& adUnitId, const std::string& placement) {
    network().Show(AdFormat::Interstitial, adUnitId, placement);
}

void AdSdk::LoadRewardedAd(const std::string& adUnitId) {
    network().Load(AdFormat::Rewarded, adUnitId);
}

bool AdSdk::IsRewardedAdReady(const std::string& adUnitId) {
    return network().IsReady(AdFormat::Rewarded, adUnitId);
}

void AdSdk::ShowRewardedAd(const std::string& adUnitId, const std::string& placement) {
    network().Show(AdFormat::Rewarded, adUnitId, placement);
}

bool AdSdk::showingFullScreen() {
    return network().showing();
}

void AdSdk::AddHandler(Ref<Component> owner, AdFormat format, AdEvent event, Handler handler) {
    handlers_.push_back({owner, format, event, std::move(handler)});
}

bool AdSdk::HasHandler(AdFormat format, AdEvent event) const {
    return std::any_of(handlers_.begin(), handlers_.end(), [&](const Registration& r) {
        return r.format == format && r.event == event && r.owner && !r.owner->IsMarkedForDestroy();
    });
}

void AdSdk::DeliverNotifications() {
    if (!network_) return;  // nothing asked of the SDK yet
    // Unscaled time keeps adverts running while the game's time scale is 0. Advancing first lets
    // answers that fall due now go out in this same frame.
    network_->Advance(Engine::Current().clocks().unscaledTime);
    if (network_->TakeInitialized()) {
        // Set before the handlers run, so one that asks initialized() gets true.
        initialized_ = true;
        // A handler may register more; deliver to the ones present now.
        const std::vector<InitRegistration> now = initHandlers_;
        for (const InitRegistration& r : now) {
            if (Component* c = r.owner.get()) {
                Engine::Current().Guard(*c, "ad SDK initialised", r.handler);
            }
        }
    }
    for (const AdNotification& n : network_->TakeNotifications())
        Deliver(n);
}

void AdSdk::Deliver(const AdNotification& notification) {
    if (notification.event == AdEvent::Displayed && notification.format != AdFormat::Banner) {
        // Counted before any handler runs, and even if none is registered, so a Displayed handler
        // that reads shownCount() finds its own advert included.
        ++shown_;
    }
    bool delivered = false;
    // Copy: a handler may register handlers or reload the scene.
    const std::vector<Registration> now = handlers_;
    for (const Registration& r : now) {
        if (r.format != notification.format || r.event != notification.event) continue;
        Component* c = r.owner.get();
        // Tested per entry, because an earlier handler in this loop may have destroyed a later
        // owner whose registration is still in the copy.
        if (!c || c->IsMarkedForDestroy()) continue;
        delivered = true;
        Engine::Current().Guard(*c, ToString(notification.event), [&] { r.handler(notification); });
    }
    // Only an end or a failed show that nobody hears can leave the game waiting.
    const bool matters =
        notification.format != AdFormat::Banner &&
        (notification.event == AdEvent::Hidden || notification.event == AdEvent::Reward ||
         notification.event == AdEvent::DisplayFailed);
    if (!delivered && matters) {
        Log::Info(std::string("ad SDK: ") + ToString(notification.format) + " " +
                  ToString(notification.event) + " for " + notification.adUnitId +
                  " reached no handler");
    }
}

void AdSdk::OnSceneUnload() {
    DropDeadOwners();
    if (network_) network_->OnSceneUnload();
}

// Erases registrations whose reference is already empty. In handlers_, owners only marked for
// destruction stay listed, and Deliver and HasHandler pass over them.
void AdSdk::DropDeadOwners() {
    std::erase_if(handlers_, [](const Registration& r) { return !r.owner; });
    std::erase_if(initHandlers_, [](const InitRegistration& r) { return !r.owner; });
}

}  // namespace eng
