/*
 * Checks who receives the back key: the newest open window, then the one before it, and the
 * application's quit request once no window is left. Windows register a handler when enabled, and
 * closing or destroying them is enough to take them out of turn.
 */
#include <gtest/gtest.h>

#include "platform/app/Application.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/input/BackKey.hpp"
#include "platform/scene/SceneApi.hpp"

namespace {

using eng::Key;
using eng::Ref;
using eng::SceneObject;

// A window over the start screen: it closes itself on the back key.
struct Window : eng::Component {
    int backs = 0;
    void OnEnable() override {
        // The window is passed as the handler's owner. The handler only deactivates its object and
        // never unregisters, so an inactive owner has to be passed over.
        eng::BackKey::Push(*this, [this] {
            ++backs;
            gameObject()->SetActive(false);
        });
    }
};

TEST(BackKey, WindowsTakeItNewestFirstAndWithNoneLeftItLeavesTheGame) {
    eng::HeadlessHost host;
    Ref<Window> shop, settings;
    host.LoadScene([&] {
        // Creation order decides the outcome: settings is enabled last, so it takes the first
        // press.
        shop = SceneObject::Create("shop")->AddComponent<Window>();
        settings = SceneObject::Create("settings")->AddComponent<Window>();
    });
    host.Step();
    auto press = [&] {
        host.input().TapKey(Key::Escape);
        host.RunFrames(2);
    };

    press();
    EXPECT_EQ(settings->backs, 1);
    EXPECT_EQ(shop->backs, 0);
    EXPECT_FALSE(eng::Application::quitRequested());
    press();
    EXPECT_EQ(shop->backs, 1);
    EXPECT_FALSE(eng::Application::quitRequested());

    // Both closed (inactive): the key now leaves the game.
    press();
    // Still one press each, so the third reached neither window.
    EXPECT_EQ(settings->backs + shop->backs, 2);
    EXPECT_TRUE(eng::Application::quitRequested());
}

TEST(BackKey, DestroyedOwnerIsSkipped) {
    eng::HeadlessHost host;
    Ref<Window> window;
    host.LoadScene([&] { window = SceneObject::Create("shop")->AddComponent<Window>(); });
    host.Step();
    eng::Destroy(window->gameObject());
    host.Step();
    eng::BackKey::Press();
    EXPECT_TRUE(eng::Application::quitRequested());
}

}  // namespace
