/*
 * Steps a state machine whose description lives in a shared controller, while the current state,
 * the parameter values and the clip playback belong to this object. Values are stored by the
 * parameter's index in the controller, and the state is an index into its states. Every change of
 * state goes through Enter, which restarts playback. Update picks a transition first and then
 * advances the clip, so a newly entered state already moves in the same frame.
 */
#include "platform/anim/Animator.hpp"

#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"

namespace eng {

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    state_ = -1;
    playback_.Stop();
    if (!controller_) return;
    for (const auto& p : controller_->parameters())
        values_.push_back(p.defaultValue);
    // On an inactive or disabled object the state stays -1, which makes Update return early, until
    // OnEnable enters the default state.
    if (SceneObject* o = gameObject().get(); o && o->activeInHierarchy() && enabled()) {
        Enter(controller_->defaultState());
    }
}

void Animator::SetBool(const std::string& name, bool value) {
    int i = controller_ ? controller_->FindParameter(name) : -1;
    if (i < 0) {
        Log::Warning("animator on '" + this->name() + "': no parameter '" + name + "'");
        return;
    }
    // Parameters added to the controller after SetController get their place here.
    while (values_.size() < controller_->parameters().size()) {
        // Fills every missing slot up to the controller's count, since the values must line up
        // with the parameters by index.
        values_.push_back(controller_->parameters()[values_.size()].defaultValue);
    }
    values_[static_cast<std::size_t>(i)] = value;
}

bool Animator::GetBool(const std::string& name) const {
    int i = controller_ ? controller_->FindParameter(name) : -1;
    if (i < 0) return false;
    auto index = static_cast<std::size_t>(i);
    // A parameter added later that has no slot yet reads as the controller's current default.
    return index < values_.size() ? values_[index] : controller_->parameters()[index].defaultValue;
}

const std::string& Animator::currentState() const {
    static const std::string none;
    if (!controller_ || state_ < 0) return none;
    return controller_->states()[static_cast<std::size_t>(state_)].name;
}

bool Animator::Play(const std::string& state) {
    int i = controller_ ? controller_->FindState(state) : -1;
    if (i < 0) {
        Log::Warning("animator on '" + name() + "': no state '" + state + "'");
        return false;
    }
    Enter(i);
    return true;
}

void Animator::Enter(int state) {
    state_ = state;
    playback_.Stop();
    if (!controller_ || state < 0) return;
    const auto& s = controller_->states()[static_cast<std::size_t>(state)];
    // The last argument holds a clip that plays once at its end, so its time keeps counting and
    // its final values are written every frame.
    if (s.clip) playback_.Start(s.clip, object().transformRef(), true);
}

// An empty list holds at once, so such a transition depends on its exit time alone.
bool Animator::Holds(const std::vector<AnimatorCondition>& conditions) const {
    for (const AnimatorCondition& c : conditions) {
        if (GetBool(c.parameter) != c.value) return false;
    }
    return true;
}

void Animator::OnEnable() {
    if (controller_) Enter(controller_->defaultState());
}

void Animator::OnDisable() {
    playback_.Stop();
}

void Animator::Update() {
    if (!controller_ || state_ < 0) return;
    const auto& transitions = controller_->transitions();
    int next = -1;
    for (int pass = 0; pass < 2 && next < 0; ++pass) {
        for (const auto& t : transitions) {
            // Pass 0 looks at transitions from any state and pass 1 at those of the current one.
            // Skipping a target equal to the current state keeps a condition that stays true from
            // restarting the clip every frame.
            bool fromHere = pass == 0 ? (t.from < 0 && t.to != state_) : t.from == state_;
            if (!fromHere || !Holds(t.conditions)) continue;
            // An exit time of 0.5 on a 2 second clip blocks the transition until 1 second has
            // played. The wait does not end the search: later transitions are still tried.
            if (t.exitTime >= 0.0f && playback_.normalizedTime() < t.exitTime) continue;
            next = t.to;
            break;
        }
    }
    if (next >= 0) Enter(next);
    float dt = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // Looked up after Enter, so the speed is that of the state just entered.
    const auto& s = controller_->states()[static_cast<std::size_t>(state_)];
    if (playback_.playing()) playback_.Advance(object().transformRef(), dt * s.speed);
}

}  // namespace eng
