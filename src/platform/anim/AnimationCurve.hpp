#pragma once

#include <initializer_list>
#include <vector>

#include "platform/anim/Keyframe.hpp"

namespace eng {

// A value over time through Hermite keys. Between two keys the curve is the cubic Hermite spline
// of their values and slopes (the leaving key's out tangent, the arriving key's in tangent);
// before the first key and after the last it holds their values.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    // Keys are sorted by time; keys with a time or value that is not finite are dropped, and of
    // two keys at the same time the later one wins.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Constant(float startTime, float endTime, float value);
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    // Flat tangents at both ends: eases out of the start and into the end.
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime,
                                    float endValue);

    float Evaluate(float time) const;

    // Inserts in time order (replacing a key at the same time); returns its index, -1 when the
    // key is not finite.
    int AddKey(const Keyframe& key);
    void RemoveKey(int index);
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    bool empty() const { return keys_.empty(); }
    // Time of the last key (0 for an empty curve).
    float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace eng
