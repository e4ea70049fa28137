/*
 * Keeps the handlers in push order and, on Escape or a call to Press, runs the newest one whose
 * owner is active, or quits when there is none. Input must be read before DeliverNotifications,
 * since that looks at this frame's key-down flag.
 */
#include "platform/input/BackKey.hpp"

#include <algorithm>

#include "platform/app/Application.hpp"
#include "platform/input/Input.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/Engine.hpp"

namespace eng {

void BackKey::Push(Component& owner, std::function<void()> onBack) {
    Engine::Current().System<BackKey>().handlers_.push_back(
        {Ref<Component>(&owner), std::move(onBack)});
}

void BackKey::Remove(Component& owner) {
    std::erase_if(Engine::Current().System<BackKey>().handlers_,
                  [&](const Handler& h) { return h.owner.get() == &owner; });
}

void BackKey::Press() {
    Engine::Current().System<BackKey>().Handle();
}

void BackKey::DeliverNotifications() {
    if (Input::KeyDown(Key::Escape)) Handle();
}

void BackKey::Handle() {
    std::erase_if(handlers_, [](const Handler& h) { return !h.owner; });
    for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
        Component* owner = it->owner.get();
        if (!owner || !owner->IsActiveAndEnabled()) continue;
        std::function<void()> onBack = it->onBack;  // the handler may push or remove
        // Guard logs what the handler throws, so a failing handler still uses up the press and the
        // game does not quit.
        Engine::Current().Guard(*owner, "the back key", onBack);
        return;
    }
    Log::Info("back key: leaving the game");
    Application::Quit();
}

}  // namespace eng
