#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatedProperty.hpp"
#include "platform/anim/AnimationCurve.hpp"

namespace eng {

enum class WrapMode {
    Once,          // plays to its end, leaves the last values and stops
    Loop,          // starts over at its end
    ClampForever,  // holds the last values and keeps playing
};

// One curve of a clip and what it drives: a property of a component on the object at `path`
// below the animated object ("" is the object itself, "a/b" a grandchild by names).
struct CurveBinding {
    std::string path;
    BindingTarget target = BindingTarget::Transform;
    std::string propertyName;
    AnimatedProperty property = AnimatedProperty::LocalPositionX;
    AnimationCurve curve;
};

// A named set of curves, shared by every animation component it is added to; changing a clip
// (at run time too) changes what all of them play from their next frame on.
class AnimationClip {
public:
    explicit AnimationClip(std::string name = {}, WrapMode wrapMode = WrapMode::Once);
    static std::shared_ptr<AnimationClip> Create(std::string name,
                                                 WrapMode wrapMode = WrapMode::Once);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    WrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }

    // Binds a curve, replacing one already bound to the same path, target and property; an empty
    // curve removes that binding. False (with a logged warning) when the target has no such
    // property.
    bool SetCurve(std::string path, BindingTarget target, std::string_view property,
                  AnimationCurve curve);
    // The same on the Transform.
    bool SetCurve(std::string path, std::string_view property, AnimationCurve curve);
    bool RemoveCurve(std::string_view path, BindingTarget target, std::string_view property);
    void ClearCurves();

    const std::vector<CurveBinding>& bindings() const { return bindings_; }
    // Time of the last key of any curve.
    float length() const;
    // Bumped by every change of the curves.
    std::uint64_t revision() const { return revision_; }

private:
    std::string name_;
    WrapMode wrapMode_;
    std::vector<CurveBinding> bindings_;
    std::uint64_t revision_ = 1;
};

}  // namespace eng
