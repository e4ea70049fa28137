/*
 * Turns a clip and a running time into values written on transforms and UI components. Start and
 * Advance set the time and then call Sample, which evaluates every bound curve at that time and
 * writes the results object by object. Sample works from a cached list of targets and has Resolve
 * rebuild it when the clip's revision, the root or a found object has changed. Stop only halts and
 * rewinds the time: the clip is kept and the objects stay as last written.
 */
#include "platform/anim/ClipPlayback.hpp"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimationClip.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace eng {
namespace {
// In seconds: how close to the clip's length the time must come to count as the end.
constexpr float kEndSlack = 1e-5f;
}  // namespace

void ClipPlayback::Start(std::shared_ptr<AnimationClip> clip, Transform& root, bool holdAtEnd) {
    clip_ = std::move(clip);
    time_ = 0.0f;
    holdAtEnd_ = holdAtEnd;
    playing_ = clip_ != nullptr;
    // The cached targets belong to the previous clip, whose revision could equal the new one's.
    // Dropping the stored number makes Sample resolve again, as long as a clip's revision is not
    // 0.
    resolvedRevision_ = 0;
    if (!playing_) return;
    Sample(root);
    // A clip without length is finished once its first values are written, unless it is to be
    // held.
    if (clip_->wrapMode() == WrapMode::Once && !holdAtEnd_ && !(clip_->length() > 0.0f)) {
        playing_ = false;
    }
}

void ClipPlayback::Stop() {
    playing_ = false;
    time_ = 0.0f;
}

float ClipPlayback::normalizedTime() const {
    float length = clip_ ? clip_->length() : 0.0f;
    // No clip or no length counts as fully played, which also avoids dividing by zero.
    return length > 0.0f ? time_ / length : 1.0f;
}

float ClipPlayback::SampleTime() const {
    const float length = clip_->length();
    if (clip_->wrapMode() == WrapMode::Loop) {
        // With a length of 2, a time of 2.5 samples the loop at 0.5.
        return length > 0.0f ? std::fmod(time_, length) : 0.0f;
    }
    return std::min(time_, length);
}

void ClipPlayback::Advance(Transform& root, float deltaTime) {
    if (!playing_ || !clip_) return;
    // Negative and non-finite steps are ignored, so time never runs backwards, but the values are
    // still written below.
    if (std::isfinite(deltaTime) && deltaTime > 0.0f) time_ += deltaTime;
    const float length = clip_->length();
    const WrapMode wrap = clip_->wrapMode();
    // Frame times summed in floats land a hair short of the length: that is the end too.
    const bool ended = time_ + kEndSlack >= length;
    // Lifts a time just short of the end onto it, so the exact last values are written: 0.999995
    // becomes 1 for a length of 1. A time already past the length is kept, which is how
    // normalizedTime can exceed 1.
    if (wrap == WrapMode::Once && ended) time_ = std::max(time_, length);
    Sample(root);
    if (wrap == WrapMode::Loop && length > 0.0f && ended) {
        // Wrapped after sampling, and SampleTime wraps by itself, so a time of 1.25 on a length of
        // 1 writes the values at 0.25 and then stores 0.25. A time within the slack but below the
        // length would be left unchanged by fmod, so it restarts at 0.
        time_ = time_ >= length ? std::fmod(time_, length) : 0.0f;
    } else if (wrap == WrapMode::Once && !holdAtEnd_ && ended) {
        playing_ = false;
    }
}

void ClipPlayback::Resolve(Transform& root) {
    targets_.clear();
    // Noted before the search, so a path that finds nothing is not looked up again each frame,
    // only at the next rebuild.
    resolvedRevision_ = clip_->revision();
    resolvedRoot_ = &root;
    const std::vector<CurveBinding>& bindings = clip_->bindings();
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const CurveBinding& b = bindings[i];
        Ref<Transform> t = b.path.empty() ? Ref<Transform>(&root) : root.Find(b.path);
        if (!t) continue;
        // Bindings of one object share a target, so that curves for separate axes are gathered and
        // written together.
        auto it = std::find_if(targets_.begin(), targets_.end(),
                               [&](const Target& x) { return x.transform == t; });
        if (it == targets_.end()) {
            SceneObject& o = t->object();
            // Components are looked up only here. One added to the object later gets no values
            // until the next rebuild.
            targets_.push_back({t,
                                o.GetComponent<RectTransform>(),
                                o.GetComponent<Image>(),
                                o.GetComponent<Text>(),
                                {}});
            it = targets_.end() - 1;
        }
        // Stores the index into the clip's bindings, which Sample uses only after checking that
        // the revision still matches.
        it->bindings.push_back(i);
    }
}

void ClipPlayback::Sample(Transform& root) {
    if (!clip_) return;
    // The root is compared by address, so sampling the same clip on another hierarchy rebuilds the
    // list.
    bool stale = resolvedRevision_ != clip_->revision() || resolvedRoot_ != &root;
    for (const Target& t : targets_)
        stale = stale || t.transform == nullptr;
    if (stale) Resolve(root);

    const float at = SampleTime();
    const std::vector<CurveBinding>& bindings = clip_->bindings();
    for (Target& target : targets_) {
        Transform* t = target.transform.get();
        if (!t) continue;
        // Starting from the current values keeps the axes that have no curve as they are.
        Vec3 position = t->localPosition(), scale = t->localScale(), euler(0.0f);
        bool movePosition = false, moveScale = false, turn = false, eulerRead = false;
        Image* image = target.image.get();
        Text* text = target.text.get();
        RectTransform* rect = target.rect.get();
        for (std::size_t index : target.bindings) {
            const CurveBinding& b = bindings[index];
            const float v = b.curve.Evaluate(at);
            const int p = static_cast<int>(b.property);
            switch (b.property) {
                case AnimatedProperty::LocalPositionX:
                case AnimatedProperty::LocalPositionY:
                case AnimatedProperty::LocalPositionZ:
                    // The offset from the X property gives the axis, so X, Y and Z must stay
                    // consecutive in the enum: Y minus X is 1. The other groups below depend on
                    // this too.
                    position[p - static_cast<int>(AnimatedProperty::LocalPositionX)] = v;
                    movePosition = true;
                    break;
                case AnimatedProperty::LocalScaleX:
                case AnimatedProperty::LocalScaleY:
                case AnimatedProperty::LocalScaleZ:
                    scale[p - static_cast<int>(AnimatedProperty::LocalScaleX)] = v;
                    moveScale = true;
                    break;
                case AnimatedProperty::LocalEulerX:
                case AnimatedProperty::LocalEulerY:
                case AnimatedProperty::LocalEulerZ:
                    // Read once and only if a rotation curve exists. A second read would discard
                    // the axes already set, as the angles are written back only after the loop.
                    if (!eulerRead) {
                        euler = t->localEulerAngles();
                        eulerRead = true;
                    }
                    euler[p - static_cast<int>(AnimatedProperty::LocalEulerX)] = v;
                    turn = true;
                    break;
                case AnimatedProperty::AnchoredPositionX:
                case AnimatedProperty::AnchoredPositionY:
                    if (rect) {
                        Vec2 a = rect->anchoredPosition();
                        a[p - static_cast<int>(AnimatedProperty::AnchoredPositionX)] = v;
                        rect->SetAnchoredPosition(a);
                        // Placing the rect may move the transform, so the position is read again
                        // to keep the write after the loop from putting the old one back.
                        position = t->localPosition();
                    }
                    break;
                case AnimatedProperty::SizeDeltaX:
                case AnimatedProperty::SizeDeltaY:
                    if (rect) {
                        Vec2 s = rect->sizeDelta();
                        s[p - static_cast<int>(AnimatedProperty::SizeDeltaX)] = v;
                        rect->SetSizeDelta(s);
                    }
                    break;
                case AnimatedProperty::ColorR:
                case AnimatedProperty::ColorG:
                case AnimatedProperty::ColorB:
                case AnimatedProperty::ColorA: {
                    // A color binding goes to the text only when its target says so, otherwise to
                    // the image. If the object lacks that component, the value is dropped.
                    Graphic* g = b.target == BindingTarget::Text ? static_cast<Graphic*>(text)
                                                                 : static_cast<Graphic*>(image);
                    if (g) g->color[p - static_cast<int>(AnimatedProperty::ColorR)] = v;
                    break;
                }
                case AnimatedProperty::FillAmount:
                    if (image) image->SetFillAmount(v);
                    break;
            }
        }
        // Position and scale are set only if a curve changed them, so a held clip does not keep
        // calling their setters. Rotation is set each time a curve drives it.
        if (movePosition && position != t->localPosition()) t->SetLocalPosition(position);
        if (moveScale && scale != t->localScale()) t->SetLocalScale(scale);
        if (turn) t->SetLocalEulerAngles(euler);
    }
}

}  // namespace eng
