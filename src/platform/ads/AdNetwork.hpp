#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ads/AdTypes.hpp"
#include "platform/math/Types.hpp"

namespace eng {

// The advert network behind the SDK: where adverts come from and how they play. It posts its
// notifications from any thread; the SDK hands them to the game on the main thread, between
// frames.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void Initialize(const std::string& sdkKey) = 0;
    virtual void SetConsent(bool granted) { consent_ = granted; }
    bool consent() const { return consent_; }

    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId,
                      const std::string& placement) = 0;
    // True while a full-screen advert covers the game.
    virtual bool showing() const = 0;

    virtual void CreateBanner(const std::string& adUnitId, Color background) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

    // Called by the SDK once per frame, before delivery, with the unscaled clock in seconds.
    virtual void Advance(double now) { (void)now; }
    // The scene the network may draw into is gone; drop what pointed into it.
    virtual void OnSceneUnload() {}

    // Notifications posted since the last call, oldest first.
    std::vector<AdNotification> TakeNotifications();

protected:
    void Post(AdNotification notification);
    // Marks the SDK's start-up as complete.
    void PostInitialized();

private:
    friend class AdSdk;
    bool TakeInitialized();

    std::mutex mutex_;
    std::deque<AdNotification> queue_;
    int initializedPosts_ = 0;
    bool consent_ = false;
};

}  // namespace eng
