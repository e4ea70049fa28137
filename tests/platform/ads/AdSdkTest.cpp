/*
 * Checks how advert notifications travel from the network through the SDK to the game's handlers.
 * The fixture installs a scripted network; a load is then requested, and running a frame delivers
 * the answer before components update. Each handler is registered with an owner component, and a
 * scene load that destroys the owner ends its handlers too.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ads/AdSdk.hpp"
#include "platform/ads/ScriptedAdNetwork.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/time/Time.hpp"

namespace {

using eng::AdEvent;
using eng::AdFormat;
using eng::AdNotification;

// Components made inside a scene reach the fixture's record through this pointer. While it is
// null, Update records nothing.
std::vector<std::string>* gSira = nullptr;

// Writes down the frame number of each Update and also serves as the owner that handlers are
// registered with.
class Yoklayici : public eng::Component {
public:
    void Update() override {
        if (gSira) gSira->push_back("update " + std::to_string(eng::Time::frameCount()));
    }
};

class AdSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto net = std::make_unique<eng::ScriptedAdNetwork>();
        // The raw pointer is taken before the move, because afterwards the SDK owns the network.
        net_ = net.get();
        sdk().UseNetwork(std::move(net));
        gSira = &sira;
    }
    // sira is declared after host and so is destroyed first. Clearing the pointer here keeps any
    // later Update from writing into a dead vector.
    void TearDown() override { gSira = nullptr; }
    eng::AdSdk& sdk() { return host.engine().System<eng::AdSdk>(); }

    eng::HeadlessHost host;
    eng::ScriptedAdNetwork* net_ = nullptr;
    std::vector<std::string> sira;
};

TEST_F(AdSdkTest, NotificationsReachHandlersBetweenFramesBeforeTheGameRuns) {
    eng::Ref<Yoklayici> sahip;
    host.LoadScene([&] { sahip = eng::SceneObject::Create("probe")->AddComponent<Yoklayici>(); });
    sdk().AddHandler(sahip, AdFormat::Rewarded, AdEvent::Loaded, [&](const AdNotification& n) {
        sira.push_back("loaded " + std::to_string(eng::Time::frameCount()) + " " + n.adUnitId);
    });
    // This uses up frame 1, which is why the expected entries below carry the number 2.
    host.RunFrames(1);
    sira.clear();
    sdk().LoadRewardedAd("00aa00aa00aa00aa");
    EXPECT_TRUE(sira.empty()) << "never inside the caller";
    host.RunFrames(1);
    // Both entries name the same frame, with the notification first: a handler's changes are in
    // place when that frame's Update runs.
    EXPECT_EQ(sira, (std::vector<std::string>{"loaded 2 00aa00aa00aa00aa", "update 2"}));
}

TEST_F(AdSdkTest, HandlersLeaveWithTheirSceneAndAThrowingOneSparesTheOthers) {
    int eski = 0, yeni = 0, sonraki = 0;
    host.LoadScene([&] {
        auto sahip = eng::SceneObject::Create("controller")->AddComponent<Yoklayici>();
        sdk().AddHandler(sahip, AdFormat::Interstitial, AdEvent::Loaded,
                         [&](const AdNotification&) { ++eski; });
    });
    sdk().LoadInterstitial("u");
    host.RunFrames(1);
    EXPECT_EQ(eski, 1);

    // This load destroys the first owner. eski staying at 1 after the next advert shows that its
    // handler went with it.
    host.LoadScene([&] {
        auto sahip = eng::SceneObject::Create("controller")->AddComponent<Yoklayici>();
        // Registered ahead of the counting handler, so a throw that ended the delivery early would
        // leave sonraki at 0.
        sdk().AddHandler(sahip, AdFormat::Interstitial, AdEvent::Loaded,
                         [&](const AdNotification&) {
                             ++yeni;
                             throw std::runtime_error("handler fault");
                         });
        sdk().AddHandler(sahip, AdFormat::Interstitial, AdEvent::Loaded,
                         [&](const AdNotification&) { ++sonraki; });
    });
    EXPECT_TRUE(sdk().HasHandler(AdFormat::Interstitial, AdEvent::Loaded));
    EXPECT_FALSE(sdk().HasHandler(AdFormat::Interstitial, AdEvent::Hidden));
    // Emptied so that the message found below can only come from this second delivery.
    eng::Log::ClearCaptured();
    sdk().LoadInterstitial("u");
    host.RunFrames(1);
    EXPECT_EQ(eski, 1) << "the old scene's controller is gone";
    EXPECT_EQ(yeni, 1);
    EXPECT_EQ(sonraki, 1);
    EXPECT_TRUE(eng::Log::Contains("handler fault"));
}

TEST_F(AdSdkTest, InitialisationIsReportedToEveryLiveHandlerAndConsentReachesTheNetwork) {
    int bildirim = 0;
    eng::Ref<Yoklayici> sahip;
    host.LoadScene([&] { sahip = eng::SceneObject::Create("c")->AddComponent<Yoklayici>(); });
    sdk().AddInitializedHandler(sahip, [&] { ++bildirim; });
    sdk().SetSdkKey("key");
    sdk().InitializeSdk();
    // Initialisation does not complete inside the call; the flag and the handler both wait for the
    // next frame.
    EXPECT_FALSE(sdk().initialized());
    host.RunFrames(1);
    EXPECT_TRUE(sdk().initialized());
    EXPECT_EQ(bildirim, 1);
    EXPECT_EQ(net_->calls().front().detail, "key");
    sdk().SetHasUserConsent(true);
    // No frame has run since the call, so consent is passed on at once, unlike the notifications.
    EXPECT_TRUE(net_->consent());
    EXPECT_TRUE(sdk().hasUserConsent());
}

}  // namespace
