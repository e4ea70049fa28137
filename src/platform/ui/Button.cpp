#include "platform/ui/Button.hpp"

#include "platform/audio/AudioSystem.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/Engine.hpp"
#include "platform/ui/RectTransform.hpp"

namespace eng {

void Button::ClickEvent::Invoke() const {
    // A copy, so an action may add or remove listeners while the click runs.
    std::vector<std::function<void()>> actions = actions_;
    for (const auto& action : actions) {
        if (!action) continue;
        try {
            action();
        } catch (const std::exception& e) {
            Log::Error(std::string("a button action threw: ") + e.what());
        } catch (...) {
            Log::Error("a button action threw");
        }
    }
}

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) pressed_ = false;
}

bool Button::CanBeClicked() const {
    return interactable_ && IsActiveAndEnabled();
}

void Button::Click() {
    if (!CanBeClicked()) return;
    if (AudioSystem* audio = AudioSystem::Current()) audio->PlayClick();
    // A copy, so an action may change the listeners; each one guarded like any callback.
    std::vector<std::function<void()>> actions = onClick_.actions_;
    for (const auto& action : actions) {
        if (action) Engine::Current().Guard(*this, "onClick", action);
    }
}

void Button::Awake() {
    RectTransform::Of(object());
}

Color Button::CurrentTint() const {
    if (!CanBeClicked()) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

}  // namespace eng
