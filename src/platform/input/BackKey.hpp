#pragma once

#include <functional>
#include <vector>

#include "platform/loop/EngineSystem.hpp"
#include "platform/scene/Component.hpp"

namespace eng {

// The back key: Escape on a desktop, the system's back button on a phone. A window open over
// the game pushes a handler and takes the key while its owner is active; with no handler left
// the key leaves the game (Application::Quit). Handled right after input is read, before any
// Update, at most once per press.
class BackKey final : public EngineSystem {
public:
    // The newest handler whose owner is active and enabled takes the key.
    static void Push(Component& owner, std::function<void()> onBack);
    static void Remove(Component& owner);
    // What a press of the key does now (tests and scripted input call it too).
    static void Press();

    void DeliverNotifications() override;
    void OnSceneUnload() override { handlers_.clear(); }

private:
    struct Handler {
        Ref<Component> owner;
        std::function<void()> onBack;
    };
    void Handle();

    std::vector<Handler> handlers_;
};

}  // namespace eng
