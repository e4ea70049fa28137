/*
 * Keeps a scene object's components and active state in step with the engine. A new component is
 * linked to its object before the engine hears of it, and is activated only if the object is
 * active in the hierarchy and not marked. Parent links live in the Transform, so an activity
 * change reads the parent's state through it and then travels down to the children.
 */
#include "platform/scene/SceneObject.hpp"

#include "platform/loop/Engine.hpp"
#include "platform/scene/Transform.hpp"

namespace eng {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    transform_ = transform.get();
    // The Transform is linked by hand rather than through Attach, so the constructor itself makes
    // no OnComponentAdded or Activate call.
    transform->object_ = Ref<SceneObject>(this);
    components_.push_back(std::move(transform));
}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent) {
    return Engine::Current().scene().CreateObject(std::move(name), parent);
}

Ref<Transform> SceneObject::transform() const {
    return Ref<Transform>(transform_);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = Ref<SceneObject>(this);
    components_.push_back(std::move(component));
    allSkip_ = 0;
    Engine& engine = Engine::Current();
    engine.OnComponentAdded(c);
    if (activeInHierarchy_ && !marked_) engine.Activate(c);
}

const SceneObject* SceneObject::ParentObject() const {
    Transform* p = transform_->parent_;
    return p ? p->object_.get() : nullptr;
}

std::vector<SceneObject*> SceneObject::ChildObjects() const {
    std::vector<SceneObject*> out;
    out.reserve(transform_->children_.size());
    for (Transform* child : transform_->children_) {
        if (SceneObject* o = child->object_.get()) out.push_back(o);
    }
    return out;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void SceneObject::RefreshActiveInHierarchy() {
    const SceneObject* parent = ParentObject();
    bool now = activeSelf_ && (parent == nullptr || parent->activeInHierarchy_);
    // Descendants depend on this object only through activeInHierarchy_, so an unchanged value
    // ends the walk: switching on a child of an inactive parent stops here.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    Engine& engine = Engine::Current();
    // Callbacks run below may destroy this object or add components, hence the Ref and the loop by
    // index instead of iterators.
    Ref<SceneObject> self(this);
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (now) {
            engine.Activate(c);
        } else {
            engine.Deactivate(c);
            engine.scheduler().StopAllOf(c);
            engine.scheduler().CancelCalls(c, nullptr);
        }
        if (!self || activeInHierarchy_ != now) return;  // a callback changed things under us
    }
    for (SceneObject* child : ChildObjects())
        child->RefreshActiveInHierarchy();
}

}  // namespace eng
