/*
 * Builds the description that Animators run: names are resolved to indices as things are added,
 * and transitions store only those indices. Entries are appended or updated in place and never
 * removed or reordered, so indices held by transitions and by running Animators stay valid. States
 * and parameters must be added before the transitions that name them.
 */
#include "platform/anim/AnimatorController.hpp"

#include "platform/log/Log.hpp"

namespace eng {

std::shared_ptr<AnimatorController> AnimatorController::Create() {
    return std::make_shared<AnimatorController>();
}

void AnimatorController::AddParameter(std::string name, bool defaultValue) {
    int i = FindParameter(name);
    if (i >= 0) {
        // Updating in place keeps the index. An Animator that already holds a value for this
        // parameter keeps it until its controller is set again.
        parameters_[static_cast<std::size_t>(i)].defaultValue = defaultValue;
        return;
    }
    parameters_.push_back({std::move(name), defaultValue});
}

int AnimatorController::AddState(std::string name, std::shared_ptr<AnimationClip> clip,
                                 float speed) {
    int i = FindState(name);
    if (i >= 0) {
        // Transitions to and from the state survive the replacement. An Animator already in it
        // plays the old clip until it enters the state again, but uses the new speed from its next
        // update.
        states_[static_cast<std::size_t>(i)].clip = std::move(clip);
        states_[static_cast<std::size_t>(i)].speed = speed;
        return i;
    }
    states_.push_back({std::move(name), std::move(clip), speed});
    // Only the first state gets here with -1, so adding more states does not undo a choice made
    // with SetDefaultState.
    if (defaultState_ < 0) defaultState_ = 0;
    return static_cast<int>(states_.size()) - 1;
}

bool AnimatorController::SetDefaultState(const std::string& name) {
    int i = FindState(name);
    if (i < 0) {
        Log::Warning("animator: no state '" + name + "' to make the default");
        return false;
    }
    defaultState_ = i;
    return true;
}

bool AnimatorController::CheckConditions(const std::vector<AnimatorCondition>& conditions) const {
    for (const AnimatorCondition& c : conditions) {
        // Checked up front because Animator::GetBool reads an unknown name as false, so a misspelt
        // condition that expects false would hold all the time.
        if (FindParameter(c.parameter) < 0) {
            Log::Warning("animator: no parameter '" + c.parameter + "'");
            return false;
        }
    }
    return true;
}

bool AnimatorController::AddTransition(const std::string& from, const std::string& to,
                                       std::vector<AnimatorCondition> conditions, float exitTime) {
    int a = FindState(from), b = FindState(to);
    if (a < 0 || b < 0) {
        Log::Warning("animator: no state '" + (a < 0 ? from : to) + "' for a transition");
        return false;
    }
    if (!CheckConditions(conditions)) return false;
    // Appended without looking for duplicates, since the order of adding is the priority. The two
    // states may be the same, in which case taking the transition restarts the clip.
    transitions_.push_back({a, b, std::move(conditions), exitTime});
    return true;
}

bool AnimatorController::AddAnyStateTransition(const std::string& to,
                                               std::vector<AnimatorCondition> conditions) {
    int b = FindState(to);
    if (b < 0) {
        Log::Warning("animator: no state '" + to + "' for a transition");
        return false;
    }
    if (!CheckConditions(conditions)) return false;
    // The -1 source marks it as leaving any state, and the negative exit time means it never waits
    // for the clip.
    transitions_.push_back({-1, b, std::move(conditions), -1.0f});
    return true;
}

int AnimatorController::FindState(const std::string& name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindParameter(const std::string& name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace eng
