#pragma once

#include <functional>
#include <vector>

#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"

namespace eng {

class Graphic;

// A tap target. A press that goes down on the button (the topmost thing under the pointer that
// catches presses is the button, or a graphic on or below its object) belongs to the interface
// until it is released, so the game does not also see it as a swipe; releasing it over the same
// button runs onClick later in that frame, after the Updates. A button that is not interactable
// ignores taps (its graphic still covers what lies under it); a disabled or hidden one is not
// there at all.
class Button final : public Component {
public:
    // The actions run by a click, in the order they were added.
    class ClickEvent {
    public:
        void AddListener(std::function<void()> action) { actions_.push_back(std::move(action)); }
        void RemoveAllListeners() { actions_.clear(); }
        int listenerCount() const { return static_cast<int>(actions_.size()); }
        void Invoke() const;

    private:
        friend class Button;
        std::vector<std::function<void()>> actions_;
    };

    // Tinted colours of the target graphic (its own colour times these).
    Color normalColor{1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // The graphic tinted by the button's state; none: the graphic on the button's object.
    Ref<Graphic> targetGraphic;

    ClickEvent& onClick() { return onClick_; }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable, enabled and on an active object.
    bool CanBeClicked() const;
    bool pressed() const { return pressed_; }

    // Runs the on-click actions now, as a tap would (nothing when it cannot be clicked). Each
    // action is guarded: one that throws is logged and the others still run.
    void Click();

    void Awake() override;
    void OnDisable() override { pressed_ = false; }

private:
    friend class UiSystem;
    friend class CanvasLayout;
    Color CurrentTint() const;

    ClickEvent onClick_;
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace eng
