#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/ClipPlayback.hpp"
#include "platform/scene/Component.hpp"

namespace eng {

class AnimationClip;

// Plays named clips on its object and the objects below it, one clip at a time. Play starts a
// clip from its beginning (also when it is already playing) and writes its first values at once;
// each frame the clip moves on by the frame time (game time, or real time with
// useUnscaledTime) after the other components' Updates. With playAutomatically the default clip
// starts whenever the component becomes active and enabled; deactivating it stops the clip,
// leaving the values where they are.
class Animation final : public Component {
public:
    static constexpr int kExecutionOrder = 1000;  // after ordinary Updates, like the engine's own

    bool playAutomatically = true;
    bool useUnscaledTime = false;

    // Registers a clip under a name (its own name by default), replacing a clip of that name.
    void AddClip(std::shared_ptr<AnimationClip> clip, std::string name);
    void AddClip(std::shared_ptr<AnimationClip> clip);
    void RemoveClip(const std::string& name);
    std::shared_ptr<AnimationClip> GetClip(const std::string& name) const;
    int clipCount() const { return static_cast<int>(clips_.size()); }

    // The default clip (it need not be registered).
    const std::shared_ptr<AnimationClip>& clip() const { return defaultClip_; }
    void SetClip(std::shared_ptr<AnimationClip> clip) { defaultClip_ = std::move(clip); }

    // False (with a warning) when there is no such clip or the object is inactive.
    bool Play();
    bool Play(const std::string& name);
    void Stop();
    void Stop(const std::string& name);
    bool IsPlaying() const { return playback_.playing(); }
    bool IsPlaying(const std::string& name) const;
    // Name of the playing clip ("" when none).
    const std::string& playingClipName() const;
    // Seconds into the playing clip.
    float time() const { return playback_.time(); }
    // Writes the playing clip's values for the current time again.
    void Sample();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    int ExecutionOrder() const override { return kExecutionOrder; }

private:
    struct Entry {
        std::string name;
        std::shared_ptr<AnimationClip> clip;
    };
    bool Start(const std::string& name, std::shared_ptr<AnimationClip> clip);

    std::vector<Entry> clips_;
    std::shared_ptr<AnimationClip> defaultClip_;
    ClipPlayback playback_;
    std::string playingName_;
};

}  // namespace eng
