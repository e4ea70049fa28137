/*
 * Edits the list of curve bindings that make up a clip. A binding is identified by path, target
 * and parsed property, and the editing methods keep at most one for each such combination. Curve
 * changes raise the revision, so a user of the clip can notice them by comparing numbers.
 */
#include "platform/anim/AnimationClip.hpp"

#include <algorithm>

#include "platform/log/Log.hpp"

namespace eng {

AnimationClip::AnimationClip(std::string name, WrapMode wrapMode)
    : name_(std::move(name)), wrapMode_(wrapMode) {}

std::shared_ptr<AnimationClip> AnimationClip::Create(std::string name, WrapMode wrapMode) {
    return std::make_shared<AnimationClip>(std::move(name), wrapMode);
}

bool AnimationClip::SetCurve(std::string path, BindingTarget target, std::string_view property,
                             AnimationCurve curve) {
    // Parsed before anything is touched, so an unknown property leaves the bindings and the
    // revision as they were.
    std::optional<AnimatedProperty> parsed = ParseAnimatedProperty(target, property);
    if (!parsed) {
        Log::Warning("clip '" + name_ + "': " + BindingTargetName(target) + " has no property '" +
                     std::string(property) + "'");
        return false;
    }
    // Raised even when an empty curve finds no binding to remove.
    ++revision_;
    auto same = [&](const CurveBinding& b) {
        return b.path == path && b.target == target && b.property == *parsed;
    };
    auto it = std::find_if(bindings_.begin(), bindings_.end(), same);
    if (curve.empty()) {
        if (it != bindings_.end()) bindings_.erase(it);
        return true;
    }
    if (it != bindings_.end()) {
        // The spelling can differ although the property is the same: "localRotation.x" replaces a
        // curve set as "localEulerAngles.x".
        it->propertyName = std::string(property);
        it->curve = std::move(curve);
    } else {
        bindings_.push_back(
            {std::move(path), target, std::string(property), *parsed, std::move(curve)});
    }
    return true;
}

bool AnimationClip::SetCurve(std::string path, std::string_view property, AnimationCurve curve) {
    return SetCurve(std::move(path), BindingTarget::Transform, property, std::move(curve));
}

bool AnimationClip::RemoveCurve(std::string_view path, BindingTarget target,
                                std::string_view property) {
    std::optional<AnimatedProperty> parsed = ParseAnimatedProperty(target, property);
    if (!parsed) return false;
    auto n = std::erase_if(bindings_, [&](const CurveBinding& b) {
        return b.path == path && b.target == target && b.property == *parsed;
    });
    // Unlike SetCurve, a call that removes nothing leaves the revision alone.
    if (n > 0) ++revision_;
    return n > 0;
}

void AnimationClip::ClearCurves() {
    bindings_.clear();
    ++revision_;
}

float AnimationClip::length() const {
    // Curves ending at 0.5 and 2 give 2; a clip without curves has length 0.
    float end = 0.0f;
    for (const CurveBinding& b : bindings_)
        end = std::max(end, b.curve.endTime());
    return end;
}

}  // namespace eng
