/*
 * Keeps a list of named clips and drives a single playback with one of them. The Play calls look
 * up a clip and go through Start, Update moves the playback on, and Stop or disabling the
 * component ends it. The name of the playing clip is stored beside the playback and cleared when
 * that ends, so the two must change together.
 */
#include "platform/anim/Animation.hpp"

#include <algorithm>

#include "platform/anim/AnimationClip.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"

namespace eng {

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
    if (!clip) return;
    auto it =
        std::find_if(clips_.begin(), clips_.end(), [&](const Entry& e) { return e.name == name; });
    if (it != clips_.end()) {
        // Only the list entry changes; the playback is not told.
        it->clip = std::move(clip);
    } else {
        clips_.push_back({std::move(name), std::move(clip)});
    }
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip) {
    if (!clip) return;
    // The name is copied out first: in a single call the clip pointer could be moved from before
    // it is read, as argument order is unspecified.
    std::string name = clip->name();
    AddClip(std::move(clip), std::move(name));
}

void Animation::RemoveClip(const std::string& name) {
    // Stops first, so no removed name is left playing. The default clip stays set even if it is
    // the one removed.
    if (playingName_ == name) Stop();
    std::erase_if(clips_, [&](const Entry& e) { return e.name == name; });
}

std::shared_ptr<AnimationClip> Animation::GetClip(const std::string& name) const {
    for (const Entry& e : clips_) {
        if (e.name == name) return e.clip;
    }
    return nullptr;
}

// Checks that the object is active, but not that this component is enabled, so a clip can be
// started before OnEnable.
bool Animation::Start(const std::string& name, std::shared_ptr<AnimationClip> clip) {
    SceneObject* o = gameObject().get();
    if (!o || !o->activeInHierarchy()) {
        Log::Warning("animation on '" + (o ? o->name() : std::string("?")) + "': cannot play '" +
                     name + "' on an inactive object");
        return false;
    }
    playingName_ = name;
    playback_.Start(std::move(clip), o->transformRef());
    // The playback may already be over once started; the name is then dropped, but the call still
    // counts as a success.
    if (!playback_.playing()) playingName_.clear();
    return true;
}

bool Animation::Play() {
    if (!defaultClip_) {
        Log::Warning("animation on '" + name() + "': no default clip to play");
        return false;
    }
    // Prefers the name the default clip was registered under, so IsPlaying and Stop work with that
    // name; an unregistered clip uses its own.
    for (const Entry& e : clips_) {
        if (e.clip == defaultClip_) return Start(e.name, e.clip);
    }
    return Start(defaultClip_->name(), defaultClip_);
}

bool Animation::Play(const std::string& clipName) {
    std::shared_ptr<AnimationClip> c = GetClip(clipName);
    if (!c) {
        Log::Warning("animation on '" + name() + "': no clip named '" + clipName + "'");
        return false;
    }
    return Start(clipName, std::move(c));
}

void Animation::Stop() {
    playback_.Stop();
    playingName_.clear();
}

void Animation::Stop(const std::string& clipName) {
    if (playingName_ == clipName) Stop();
}

bool Animation::IsPlaying(const std::string& clipName) const {
    return playback_.playing() && playingName_ == clipName;
}

const std::string& Animation::playingClipName() const {
    // The method returns a reference, so the empty name has to outlive the call.
    static const std::string none;
    return playback_.playing() ? playingName_ : none;
}

void Animation::Sample() {
    if (SceneObject* o = gameObject().get(); o && playback_.playing()) {
        playback_.Sample(o->transformRef());
    }
}

void Animation::OnEnable() {
    // A clip started before the component was first enabled keeps playing.
    if (playAutomatically && defaultClip_ && !playback_.playing()) Play();
}

// With the playback stopped here, enabling the component again starts the default clip from its
// beginning.
void Animation::OnDisable() {
    Stop();
}

void Animation::Update() {
    if (!playback_.playing()) return;
    float dt = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    playback_.Advance(object().transformRef(), dt);
    // Advance can reach the end of the clip, and the stored name goes with it.
    if (!playback_.playing()) playingName_.clear();
}

}  // namespace eng
