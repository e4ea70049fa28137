#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimatorController.hpp"
#include "platform/anim/ClipPlayback.hpp"
#include "platform/scene/Component.hpp"

namespace eng {

class AnimatorController;

// Runs an AnimatorController on its object. Each frame (after ordinary Updates) it takes the
// first transition whose conditions hold — transitions from any state first, then those from the
// current state, in the order they were added; at most one per frame, never from a state into
// itself through "any state" — then moves the current state's clip on by the frame time. A clip
// that plays once holds its last values while its state lasts. Parameter values survive
// deactivation; the machine restarts at the default state when it becomes active again.
class Animator final : public Component {
public:
    static constexpr int kExecutionOrder = 1000;

    bool useUnscaledTime = false;

    // Resets the parameters to the controller's defaults and enters its default state.
    void SetController(std::shared_ptr<AnimatorController> controller);
    const std::shared_ptr<AnimatorController>& controller() const { return controller_; }

    // Unknown parameters are ignored with a warning.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

    // The current state's name ("" without a controller).
    const std::string& currentState() const;
    bool IsInState(const std::string& name) const { return currentState() == name; }
    float normalizedTime() const { return playback_.normalizedTime(); }
    // Enters a state now (its clip from the start); false when unknown.
    bool Play(const std::string& state);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    int ExecutionOrder() const override { return kExecutionOrder; }

private:
    void Enter(int state);
    bool Holds(const std::vector<AnimatorCondition>& conditions) const;

    std::shared_ptr<AnimatorController> controller_;
    std::vector<bool> values_;
    int state_ = -1;
    ClipPlayback playback_;
};

}  // namespace eng
