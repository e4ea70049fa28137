#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdNetwork.hpp"

namespace eng {

// An advert network for tests: every answer is chosen by the test and arrives at the next
// delivery (the start of the next frame), and every call is recorded with the time it was made.
// Load answers (and readiness) take effect at that delivery; show notifications are posted at
// once and delivered with it.
class ScriptedAdNetwork final : public AdNetwork {
public:
    // What the next show of a format does.
    enum class ShowScript {
        Complete,          // displayed, reward (rewarded only), hidden
        DismissEarly,      // displayed, hidden: closed before the end
        HiddenThenReward,  // displayed, hidden, reward: a network that reports out of order
        FailDisplay,       // display failed
        Hold,              // displayed, then nothing until Finish
    };
    struct Call {
        std::string what;  // "initialize", "load", "show", "banner create", "banner show", ...
        AdFormat format = AdFormat::Interstitial;
        std::string adUnitId;
        std::string detail;  // placement of a show, key of an initialisation
        double time = 0.0;   // unscaled clock of the last delivery before the call
    };

    // Loads of the format answer "loaded" (true, the default) or stay unanswered (false).
    void SetFill(AdFormat format, bool fill) { fill_[format] = fill; }
    // Makes every unit of the format ready or not at once, without a notification.
    void SetReady(AdFormat format, bool ready);
    void FailNextLoads(AdFormat format, int count) { failLoads_[format] = count; }
    void ScriptNextShow(AdFormat format, ShowScript script) { nextShow_[format] = script; }
    // Ends a held show the given way (Complete or DismissEarly).
    void Finish(ShowScript how);

    const std::vector<Call>& calls() const { return calls_; }
    std::vector<Call> CallsOf(const std::string& what, AdFormat format) const;
    bool held() const { return held_.has_value(); }

    void Initialize(const std::string& sdkKey) override;
    void SetConsent(bool granted) override;
    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) override;
    bool showing() const override { return held_.has_value(); }
    void CreateBanner(const std::string& adUnitId, Color background) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void Advance(double now) override;

private:
    struct Answer {
        AdFormat format;
        std::string adUnitId;
        bool filled;
    };
    struct Held {
        AdFormat format;
        std::string adUnitId;
    };
    void Record(const std::string& what, AdFormat format, const std::string& unit,
                const std::string& detail = {});
    void PostEnd(AdFormat format, const std::string& unit, ShowScript how);

    std::map<AdFormat, bool> fill_;
    std::map<AdFormat, int> failLoads_;
    std::map<AdFormat, ShowScript> nextShow_;
    std::map<std::pair<AdFormat, std::string>, bool> ready_;
    std::map<AdFormat, bool> readyByDefault_;
    std::vector<Answer> answers_;
    std::optional<Held> held_;
    std::vector<Call> calls_;
    double now_ = 0.0;
};

}  // namespace eng
