/*
 * Keeps a curve as a vector of keys in strictly increasing time and evaluates it by cubic Hermite
 * interpolation. The constructors and the factory functions all feed their keys through AddKey,
 * which is what keeps the vector sorted and free of duplicate times. Evaluate relies on that order
 * for its binary search and for dividing by the gap between two keys.
 */
#include "platform/anim/AnimationCurve.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    for (const Keyframe& k : keys)
        AddKey(k);
}

AnimationCurve AnimationCurve::Constant(float startTime, float endTime, float value) {
    return AnimationCurve({Keyframe(startTime, value), Keyframe(endTime, value)});
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime,
                                      float endValue) {
    float dt = endTime - startTime;
    // With equal times the slope is 0, and AddKey then lets the end key replace the start key,
    // leaving a curve of one key.
    float slope = dt != 0.0f ? (endValue - startValue) / dt : 0.0f;
    return AnimationCurve(
        {Keyframe(startTime, startValue, 0.0f, slope), Keyframe(endTime, endValue, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime,
                                         float endValue) {
    return AnimationCurve({Keyframe(startTime, startValue), Keyframe(endTime, endValue)});
}

int AnimationCurve::AddKey(const Keyframe& key) {
    if (!std::isfinite(key.time) || !std::isfinite(key.value)) return -1;
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    // The search finds the first key not earlier than the new one, so an equal time can only be
    // here. Adding time 1 to keys at 0 and 2 inserts before the 2 and returns index 1.
    if (it != keys_.end() && it->time == key.time) {
        *it = key;
    } else {
        it = keys_.insert(it, key);
    }
    return static_cast<int>(it - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    keys_.erase(keys_.begin() + index);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (!(time > keys_.front().time)) return keys_.front().value;  // also for NaN
    if (time >= keys_.back().time) return keys_.back().value;
    // The two returns above leave a time strictly inside the curve, so a key exists on both sides
    // and dt is above 0.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float dt = b.time - a.time;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    const float s = (time - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are per second while s runs from 0 to 1, hence the factor dt. From (0, 0) to (2,
    // 10) with flat tangents, time 0.5 gives s = 0.25, h01 = 0.15625 and the result 1.5625.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace eng
