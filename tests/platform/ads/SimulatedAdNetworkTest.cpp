/*
 * Runs the simulated advert network inside a headless engine and checks its timing, outcomes and
 * rules for showing adverts. Each test describes the network in a settings string, builds an Ag
 * from it, makes requests through the SDK and lets time run. The notifications collected by Ag are
 * then compared with the expected sequence. Most waits are chosen to end just past a configured
 * latency, length or refresh.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/AdSdk.hpp"
#include "platform/ads/SimulatedAdNetwork.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/time/Time.hpp"

namespace {

using eng::AdEvent;
using eng::AdFormat;
using eng::AdNotification;
using eng::SimulatedAdSettings;

constexpr const char* kUnit = "0123456789abcdef";

// Has no behaviour; it exists to own the handlers.
class Sahip : public eng::Component {};

// A headless engine with the simulated network; every notification is written down with the
// unscaled time it arrived at.
class Ag {
public:
    explicit Ag(SimulatedAdSettings s) {
        auto net = std::make_unique<eng::SimulatedAdNetwork>(s);
        net_ = net.get();
        host.engine().System<eng::AdSdk>().UseNetwork(std::move(net));
        host.LoadScene([&] { sahip = eng::SceneObject::Create("c")->AddComponent<Sahip>(); });
        // Covers 3 formats × 7 events = 21 combinations, so an unexpected notification is recorded
        // too and breaks the exact comparisons in the tests. The handlers capture this, so an Ag
        // must stay where it is while its host runs.
        for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner}) {
            for (AdEvent e :
                 {AdEvent::Loaded, AdEvent::LoadFailed, AdEvent::Displayed, AdEvent::DisplayFailed,
                  AdEvent::Hidden, AdEvent::Clicked, AdEvent::Reward}) {
                sdk().AddHandler(sahip, f, e, [this](const AdNotification& n) {
                    // The three lists grow together, so one index means one notification across
                    // them. A test that clears only some of them loses that match for the others.
                    olaylar.push_back(std::string(eng::ToString(n.format)) + " " +
                                      eng::ToString(n.event));
                    zamanlar.push_back(eng::Time::unscaledTime());
                    kodlar.push_back(n.error.code);
                });
            }
        }
    }
    eng::AdSdk& sdk() { return host.engine().System<eng::AdSdk>(); }
    eng::SimulatedAdNetwork& net() { return *net_; }
    void Bekle(double saniye) { host.RunSeconds(saniye); }

    eng::HeadlessHost host;
    eng::Ref<Sahip> sahip;
    std::vector<std::string> olaylar;
    std::vector<double> zamanlar;
    std::vector<int> kodlar;

private:
    eng::SimulatedAdNetwork* net_ = nullptr;
};

SimulatedAdSettings Ayar(const std::string& text) {
    return SimulatedAdSettings::Parse(text);
}

// Fifty load answers of one network; the same seed must give the same run.
std::vector<std::string> Kosu(const std::string& ayar) {
    // Each run gets a fresh engine and network, so nothing carries over from the run it is
    // compared with.
    Ag ag(Ayar(ayar));
    std::vector<std::string> out;
    for (int i = 0; i < 50; ++i) {
        ag.olaylar.clear();
        ag.sdk().LoadInterstitial(kUnit);
        // Gives up after 600 frames, in which case the entry becomes "none" instead of blocking
        // the run.
        ag.host.RunUntil([&] { return !ag.olaylar.empty(); }, 600);
        // The frame number is part of the entry, so two runs must agree on latency as well as on
        // outcome to compare equal.
        out.push_back(ag.olaylar.empty() ? "none"
                                         : ag.olaylar[0] + " " + std::to_string(ag.host.frames()));
        if (ag.sdk().IsInterstitialReady(kUnit)) {
            ag.sdk().ShowInterstitial(kUnit);  // consume it so the next load is a new request
            // Long enough for the 0.1 s advert that the callers configure to finish before the
            // next load.
            ag.Bekle(0.2);
        }
    }
    return out;
}

TEST(SimulatedAdNetworkTest, TheSameSeedGivesTheSameRun) {
    const auto a = Kosu("fill=0.5,fail-load=0.2,length=0.1,seed=11");
    EXPECT_EQ(a, Kosu("fill=0.5,fail-load=0.2,length=0.1,seed=11"));
    // Another seed has to change at least one outcome or arrival frame among the fifty.
    EXPECT_NE(a, Kosu("fill=0.5,fail-load=0.2,length=0.1,seed=12"));
}

TEST(SimulatedAdNetworkTest, LoadsAnswerWithinTheLatencyRangeAsFilledOrFailed) {
    struct Durum {
        const char* ayar;
        const char* olay;
        int kod;
    };
    // Code 0 stands for no error. In the last row fill and fail-load are both 1, and the failure
    // wins.
    const Durum durumlar[] = {
        {"fill=1,fail-load=0,latency=0.5-2", "rewarded loaded", 0},
        {"fill=0,fail-load=0,latency=0.5-2", "rewarded load failed", eng::AdError::kNoFill},
        {"fill=1,fail-load=1,latency=0.5-2", "rewarded load failed", eng::AdError::kNetwork},
    };
    for (const Durum& d : durumlar) {
        // Several seeds sample different latencies from the same range.
        for (int seed = 1; seed <= 5; ++seed) {
            SCOPED_TRACE(std::string(d.ayar) + " seed " + std::to_string(seed));
            Ag ag(Ayar(std::string(d.ayar) + ",seed=" + std::to_string(seed)));
            ag.Bekle(0.1);
            const double basla = eng::Time::unscaledTime();
            ag.sdk().LoadRewardedAd(kUnit);
            ag.sdk().LoadRewardedAd(kUnit);  // one request in flight answers once
            // Outlasts the longest latency of 2 s, so a second answer to the doubled request would
            // have shown up by now.
            ag.Bekle(2.2);
            ASSERT_EQ(ag.olaylar, std::vector<std::string>{d.olay});
            EXPECT_EQ(ag.kodlar[0], d.kod);
            EXPECT_GE(ag.zamanlar[0] - basla, 0.5 - 1e-6);
            // An answer can only arrive on a frame, so it may come up to 1/60 s after the 2 s
            // limit. The 1e-6 absorbs rounding.
            EXPECT_LE(ag.zamanlar[0] - basla, 2.0 + 1.0 / 60 + 1e-6);
            EXPECT_EQ(ag.sdk().IsRewardedAdReady(kUnit), d.kod == 0);
        }
    }
}

TEST(SimulatedAdNetworkTest, HeadlessAnAdvertPlaysForItsLengthInUnscaledTime) {
    Ag ag(Ayar("fill=1,fail-load=0,fail-show=0,latency=0.1,length=3,seed=1"));
    ag.sdk().LoadRewardedAd(kUnit);
    ag.Bekle(0.5);
    ASSERT_TRUE(ag.sdk().IsRewardedAdReady(kUnit));
    eng::Time::SetTimeScale(0.1f);  // slow motion must not stretch the advert
    ag.olaylar.clear();
    // Cleared together with olaylar so that indices 0 and 2 below refer to the displayed and
    // hidden notifications.
    ag.zamanlar.clear();
    ag.sdk().ShowRewardedAd(kUnit, "revive");
    EXPECT_FALSE(ag.sdk().IsRewardedAdReady(kUnit)) << "an advert is shown once";
    EXPECT_TRUE(ag.sdk().showingFullScreen());
    ag.Bekle(1.0);
    EXPECT_EQ(eng::Time::timeScale(), 0.0f) << "the game waits behind the advert";
    ag.Bekle(2.5);
    // After 3.5 s the 3 s advert is over, and the scale returns to the 0.1 set before the show,
    // not to 1.
    EXPECT_EQ(eng::Time::timeScale(), 0.1f);
    EXPECT_EQ(ag.olaylar, (std::vector<std::string>{"rewarded displayed", "rewarded reward",
                                                    "rewarded hidden"}));
    // The times are unscaled, so the difference is the advert's own length, give or take two
    // frames.
    EXPECT_NEAR(ag.zamanlar[2] - ag.zamanlar[0], 3.0, 2.0 / 60);
    EXPECT_FALSE(ag.sdk().showingFullScreen());
}

TEST(SimulatedAdNetworkTest, ClosingEarlyAndFailuresToDisplay) {
    Ag ag(Ayar("fill=1,fail-load=0,fail-show=0,latency=0.1,length=10,skip=4,seed=1"));
    ag.sdk().LoadRewardedAd(kUnit);
    // Both formats are loaded up front, and the interstitial stays ready while the rewarded advert
    // plays.
    ag.sdk().LoadInterstitial(kUnit);
    ag.Bekle(0.5);
    ag.olaylar.clear();

    // A rewarded advert closed before its end pays nothing.
    ag.sdk().ShowRewardedAd(kUnit);
    ag.Bekle(2.0);
    // About 2 s into a 10 s advert. The skip time of 4 s does not hold back a rewarded advert;
    // closing it early just forfeits the reward.
    ag.net().Close();
    ag.Bekle(0.1);
    EXPECT_EQ(ag.olaylar, (std::vector<std::string>{"rewarded displayed", "rewarded hidden"}));

    // An interstitial cannot be closed before its skip time.
    ag.olaylar.clear();
    ag.sdk().ShowInterstitial(kUnit);
    ag.Bekle(2.0);
    ag.net().Close();
    ag.Bekle(0.1);
    EXPECT_EQ(ag.olaylar, std::vector<std::string>{"interstitial displayed"});
    // Brings the total to 2.0 + 0.1 + 2.5 = 4.6 s, past the skip time of 4 s.
    ag.Bekle(2.5);
    // A click is reported but does not end the advert; Close does that.
    ag.net().ClickAdvert();
    ag.net().Close();
    ag.Bekle(0.1);
    EXPECT_EQ(ag.olaylar,
              (std::vector<std::string>{"interstitial displayed", "interstitial clicked",
                                        "interstitial hidden"}));

    // Nothing ready: the show fails at once.
    ag.olaylar.clear();
    ag.sdk().ShowInterstitial(kUnit);
    ag.Bekle(0.1);
    EXPECT_EQ(ag.olaylar, std::vector<std::string>{"interstitial display failed"});
    // kodlar has not been cleared since the loads, so only its last entry belongs to this show.
    EXPECT_EQ(ag.kodlar.back(), eng::AdError::kNotReady);
}

TEST(SimulatedAdNetworkTest, AShownBannerLoadsAndRefreshesOnSchedule) {
    Ag ag(Ayar("fill=1,fail-load=0,latency=0.5,refresh=5,seed=1"));
    ag.sdk().CreateBanner(kUnit);
    ag.Bekle(1.0);
    EXPECT_TRUE(ag.olaylar.empty()) << "a banner loads once it is shown";
    ag.sdk().ShowBanner(kUnit);
    // Just longer than the 0.5 s latency, so exactly one load has been answered.
    ag.Bekle(0.6);
    EXPECT_EQ(ag.olaylar, std::vector<std::string>{"banner loaded"});
    EXPECT_TRUE(ag.net().bannerVisible());
    // Two refreshes fit even with latency added, 2 × (5 + 0.5) = 11 s, while a third does not.
    ag.Bekle(11.0);
    EXPECT_EQ(ag.olaylar.size(), 3u);  // refreshed twice
    ag.sdk().HideBanner(kUnit);
    // The same span as before now adds nothing, so hiding the banner also stops its refreshes.
    ag.Bekle(11.0);
    EXPECT_EQ(ag.olaylar.size(), 3u);
    EXPECT_FALSE(ag.net().bannerVisible());
}

}  // namespace
