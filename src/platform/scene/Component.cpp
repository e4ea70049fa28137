/*
 * Connects a component to its scene object and to the engine services that act for it. Identity
 * queries go through the object handle, enabling goes to the engine's activation calls, and
 * sequences and delayed calls go to the scheduler with this component as their owner.
 */
#include "platform/scene/Component.hpp"

#include "platform/loop/Engine.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/scene/TypeName.hpp"

namespace eng {

// Gives a null Ref when detached, whereas object() and the name and tag queries built on it throw.
Ref<Transform> Component::transform() const {
    SceneObject* o = object_.get();
    return o ? o->transform() : Ref<Transform>();
}

SceneObject& Component::object() const {
    return *object_;
}

const std::string& Component::name() const {
    return object().name();
}
const std::string& Component::tag() const {
    return object().tag();
}
bool Component::CompareTag(const std::string& tag) const {
    return object().CompareTag(tag);
}

// The flag is stored even while the object is inactive or this component is marked, but the engine
// is told only when the object is active and the component is unmarked. Setting the same value
// again does nothing.
void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    SceneObject* o = object_.get();
    if (!o || !o->activeInHierarchy() || marked_) return;
    if (enabled) {
        Engine::Current().Activate(*this);
    } else {
        Engine::Current().Deactivate(*this);
    }
}

// Unlike enabled(), this is false while the object is inactive, since it follows the delivered
// OnEnable rather than the requested flag.
bool Component::IsActiveAndEnabled() const {
    return enabledActive_ && !marked_;
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    return SequenceHandle{Engine::Current().scheduler().Start(*this, std::move(sequence))};
}

void Component::StopSequence(SequenceHandle handle) {
    if (handle) Engine::Current().scheduler().Stop(handle.id);
}

void Component::StopAllSequences() {
    Engine::Current().scheduler().StopAllOf(*this);
}

void Component::Invoke(std::function<void()> call, float delaySeconds, std::string name) {
    Engine& e = Engine::Current();
    e.scheduler().AddCall(*this, std::move(call), e.clocks().gameTime + delaySeconds, -1.0,
                          std::move(name));
}

void Component::InvokeRepeating(std::function<void()> call, float delaySeconds, float repeatSeconds,
                                std::string name) {
    // The first call is due at game time plus delay: at 10 with a delay of 2, that is 12. A repeat
    // of zero or less passes the same -1.0 as Invoke.
    Engine& e = Engine::Current();
    e.scheduler().AddCall(*this, std::move(call), e.clocks().gameTime + delaySeconds,
                          repeatSeconds > 0.0f ? repeatSeconds : -1.0, std::move(name));
}

void Component::CancelInvoke() {
    // A null name means no name filter, so this differs from cancelling calls with an empty name.
    Engine::Current().scheduler().CancelCalls(*this, nullptr);
}

void Component::CancelInvoke(const std::string& name) {
    Engine::Current().scheduler().CancelCalls(*this, &name);
}

bool Component::IsInvoking(const std::string& name) const {
    return Engine::Current().scheduler().HasCall(*this, name);
}

std::string Component::TypeName() const {
    return eng::TypeName(*this);
}

}  // namespace eng
