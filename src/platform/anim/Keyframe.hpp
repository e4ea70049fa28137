#pragma once

namespace eng {

// One key of a curve: a value at a time, with the slopes (value per second) the curve has as it
// arrives (in) and leaves (out). An infinite tangent holds the value until the next key.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    Keyframe() = default;
    Keyframe(float t, float v) : time(t), value(v) {}
    Keyframe(float t, float v, float in, float out)
        : time(t), value(v), inTangent(in), outTangent(out) {}
};

}  // namespace eng
