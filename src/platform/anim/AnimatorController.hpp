#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eng {

class AnimationClip;

// A condition of a transition: the named boolean parameter has this value.
struct AnimatorCondition {
    std::string parameter;
    bool value = true;
};

// A state machine description shared by the Animators that use it: boolean parameters with
// defaults, states that play a clip, and transitions from one state (or from any state) to
// another when all their conditions hold and, if an exit time is set, once the state has played
// that fraction of its clip.
class AnimatorController {
public:
    struct Parameter {
        std::string name;
        bool defaultValue = false;
    };
    struct State {
        std::string name;
        std::shared_ptr<AnimationClip> clip;  // may be none: a state that only waits
        float speed = 1.0f;
    };
    struct Transition {
        int from = -1;  // -1: from any state
        int to = 0;
        std::vector<AnimatorCondition> conditions;
        float exitTime = -1.0f;  // negative: none
    };

    static std::shared_ptr<AnimatorController> Create();

    void AddParameter(std::string name, bool defaultValue = false);
    // The first state added is the default one. Returns the state's index.
    int AddState(std::string name, std::shared_ptr<AnimationClip> clip = nullptr,
                 float speed = 1.0f);
    bool SetDefaultState(const std::string& name);
    // False (with a logged warning) when a state or a parameter is unknown.
    bool AddTransition(const std::string& from, const std::string& to,
                       std::vector<AnimatorCondition> conditions, float exitTime = -1.0f);
    bool AddAnyStateTransition(const std::string& to, std::vector<AnimatorCondition> conditions);

    int FindState(const std::string& name) const;  // -1 when unknown
    int FindParameter(const std::string& name) const;
    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<State>& states() const { return states_; }
    const std::vector<Transition>& transitions() const { return transitions_; }
    int defaultState() const { return defaultState_; }

private:
    bool CheckConditions(const std::vector<AnimatorCondition>& conditions) const;

    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    int defaultState_ = -1;
};

}  // namespace eng
