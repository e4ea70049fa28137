#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/ads/AdNetwork.hpp"
#include "platform/ads/SimulatedAdSettings.hpp"
#include "platform/math/Random.hpp"

namespace eng {

class AdOverlay;

// An advert network that behaves like a real one, with made-up adverts: loads answer after a
// random latency, fill or not, and sometimes fail; a shown advert plays for its length. In a
// window it covers the game with a full-screen advert (countdown, close button) and keeps a
// banner strip at the bottom; headless it plays each advert for its length in unscaled time.
// While a full-screen advert shows, the game's clock stands still (time scale 0) and its sound
// is ducked, as a phone game's are behind an advert; both resume before the advert's end is
// delivered.
// Its random stream is seeded from the game's, so a run with the same seed is the same run.
class SimulatedAdNetwork final : public AdNetwork {
public:
    explicit SimulatedAdNetwork(SimulatedAdSettings settings);
    ~SimulatedAdNetwork() override;

    const SimulatedAdSettings& settings() const { return settings_; }

    void Initialize(const std::string& sdkKey) override;
    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) override;
    bool showing() const override { return show_.has_value(); }

    void CreateBanner(const std::string& adUnitId, Color background) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;

    void Advance(double now) override;
    void OnSceneUnload() override;

    // The player's actions on a full-screen advert (the overlay's buttons; tests).
    void Close();
    void ClickAdvert();
    void ClickBanner();
    // Seconds the advert on screen has left; 0 when none is showing or it has ended.
    float remaining() const;
    bool closeAvailable() const;
    bool bannerVisible() const { return banner_ && banner_->shown && banner_->loaded; }

private:
    enum class UnitState { Idle, Loading, Ready };
    struct Unit {
        UnitState state = UnitState::Idle;
        double due = 0.0;
        bool willFill = false;
        AdError error;
        int creative = 0;
    };
    struct Showing {
        AdFormat format;
        std::string adUnitId;
        std::string placement;
        double started = 0.0;
        int creative = 0;
    };
    struct Banner {
        std::string adUnitId;
        Color background;
        bool shown = false;
        bool loaded = false;
        bool loading = false;
        double due = 0.0;  // answer of the load in flight, or the next refresh
        int creative = 0;
    };

    void StartLoad(Unit& unit);
    void FinishShow(bool completed);
    void StartBannerLoad();
    void UpdateOverlay();
    bool windowed() const;

    SimulatedAdSettings settings_;
    Random random_;
    double now_ = 0.0;
    std::optional<double> initDue_;
    bool initialized_ = false;
    std::optional<float> pausedTimeScale_;
    std::map<std::pair<AdFormat, std::string>, Unit> units_;
    std::optional<Showing> show_;
    std::optional<Banner> banner_;
    std::unique_ptr<AdOverlay> overlay_;
};

}  // namespace eng
