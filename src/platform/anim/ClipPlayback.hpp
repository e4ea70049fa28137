#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/Ref.hpp"

namespace eng {

class AnimationClip;
class Image;
class RectTransform;
class Text;
class Transform;

// Plays one clip on a hierarchy: keeps the time, finds the objects the clip's paths name (again
// whenever the clip's curves change) and writes the sampled values. Paths or components that do
// not exist are skipped.
class ClipPlayback {
public:
    // Starts at time 0 and writes the clip's first values at once. With holdAtEnd a clip that
    // plays once keeps playing on its last values instead of stopping.
    void Start(std::shared_ptr<AnimationClip> clip, Transform& root, bool holdAtEnd = false);
    void Stop();

    bool playing() const { return playing_; }
    const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
    // Seconds since the start (loops count on from 0 again).
    float time() const { return time_; }
    // Time as a fraction of the clip's length (above 1 once a held clip has ended).
    float normalizedTime() const;

    // Moves the time on and writes the values; a clip that plays once writes its end values
    // and stops when the time reaches its length.
    void Advance(Transform& root, float deltaTime);
    void Sample(Transform& root);

private:
    struct Target {
        Ref<Transform> transform;
        Ref<RectTransform> rect;
        Ref<Image> image;
        Ref<Text> text;
        std::vector<std::size_t> bindings;
    };
    void Resolve(Transform& root);
    float SampleTime() const;

    std::shared_ptr<AnimationClip> clip_;
    float time_ = 0.0f;
    bool playing_ = false;
    bool holdAtEnd_ = false;
    std::vector<Target> targets_;
    std::uint64_t resolvedRevision_ = 0;
    const Transform* resolvedRoot_ = nullptr;
};

}  // namespace eng
