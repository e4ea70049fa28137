/*
 * Drives an advert overlay through its life by changing one State and presenting it again: advert
 * counting down over a banner, close allowed, advert gone, scene replaced. After each presentation
 * the scene objects are inspected, and the buttons are clicked to see that the callbacks fire.
 */
#include <gtest/gtest.h>

#include "platform/ads/AdCreative.hpp"
#include "platform/ads/AdOverlay.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Text.hpp"

namespace {

using eng::AdOverlay;

// Looks at direct children only and returns an empty Ref when no name matches.
eng::Ref<eng::SceneObject> Child(eng::Ref<eng::SceneObject> root, const std::string& name) {
    for (auto& t : root->transform()->children()) {
        if (t->gameObject()->name() == name) return t->gameObject();
    }
    return {};
}

TEST(AdOverlayTest, CoversTheGameCountsDownAndOffersCloseOnlyWhenAllowed) {
    eng::HeadlessHost host;
    host.LoadScene([] {});
    int closes = 0, clicks = 0;
    AdOverlay overlay({[&] { ++closes; }, [&] { ++clicks; }, [] {}});
    AdOverlay::State s;
    s.advert = &eng::AdCreative::All()[0];
    s.length = 15.0f;
    // The countdown shows whole seconds rounded up, so 12.2 s reads as 13.
    s.remaining = 12.2f;
    s.banner = &eng::AdCreative::All()[1];
    overlay.Present(s);
    host.RunFrames(1);

    auto root = overlay.advertRoot();
    ASSERT_TRUE(root);
    // The canvas with the higher sorting order is drawn on top.
    EXPECT_GT(root->GetComponent<eng::Canvas>()->sortingOrder,
              overlay.bannerRoot()->GetComponent<eng::Canvas>()->sortingOrder);
    EXPECT_FALSE(overlay.bannerRoot()->activeSelf()) << "hidden under the advert";
    auto countdown = Child(root, "Countdown");
    EXPECT_TRUE(countdown->activeSelf());
    EXPECT_EQ(countdown->GetComponentInChildren<eng::Text>()->text, "13");
    EXPECT_FALSE(Child(root, "Close")->activeSelf());

    s.remaining = 0.0f;
    s.closeAvailable = true;
    overlay.Present(s);
    // No frame runs between Present and this check, so the switch from countdown to close button
    // has to happen inside the call.
    EXPECT_FALSE(countdown->activeSelf());
    Child(root, "Close")->GetComponent<eng::Button>()->Click();
    Child(root, "Install")->GetComponent<eng::Button>()->Click();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(clicks, 1);

    // The banner is still set in the state, so taking the advert away must bring it back.
    s.advert = nullptr;
    overlay.Present(s);
    host.RunFrames(1);
    EXPECT_FALSE(root) << "gone with the advert";
    EXPECT_TRUE(overlay.bannerRoot()->activeSelf());

    // A scene load takes the objects; the next presentation builds them again.
    host.LoadScene([] {});
    // The overlay is told of the unload before it presents again, since its earlier objects went
    // with the old scene.
    overlay.OnSceneUnload();
    overlay.Present(s);
    EXPECT_TRUE(overlay.bannerRoot());
}

}  // namespace
