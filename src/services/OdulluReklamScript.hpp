#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.hpp"

namespace eng {
struct AdReward;
}

namespace game {

// Shows rewarded adverts on request and runs the requester's reward action only when the SDK
// reports the reward as earned, at most once per request. Placements: "revive", "bar_item",
// "epic", "common", "money_200". Sits beside ReklamScript, which starts it; requests go through
// the game controller's reference to it.
class OdulluReklamScript : public eng::Component {
public:
    static std::string adUnitId;  // rewarded ad unit
    static constexpr int kEnUzunBekleme = 6;

    void InitializeRewardedAds();
    void LoadRewardedAd();

    void OdulluReklam(std::function<void()> metot, const std::string& placement);
    bool OdulluReklamHazirMi() const;

    void OnRewardedAdLoadedEvent(const std::string& adUnitId);
    void OnRewardedAdFailedEvent(const std::string& adUnitId, int errorCode);
    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, int errorCode);
    void OnRewardedAdDisplayedEvent(const std::string& adUnitId);
    void OnRewardedAdClickedEvent(const std::string& adUnitId);
    void OnRewardedAdDismissedEvent(const std::string& adUnitId);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const eng::AdReward& reward);

private:
    void IzlemeVerisi(const std::string& result) const;

    int retryAttempt = 0;
    bool odulAldi = false;
    static std::function<void()> odulVerilecekMetot;
    static std::string tur;
};

}  // namespace game
