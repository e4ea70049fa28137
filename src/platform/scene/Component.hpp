#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Ref.hpp"

namespace eng {

class SceneObject;
class Transform;
class Collider;
struct Collision;
class Sequence;
struct SequenceHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// Behaviour attached to a scene object. The engine calls the virtuals at the moments the
// lifecycle promises; everything a component needs it finds through its object.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    // Lifecycle, in the engine's order.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Physics events reach every component of both objects, enabled or not.
    virtual void OnTriggerEnter(Ref<Collider> other) {}
    virtual void OnTriggerStay(Ref<Collider> other) {}
    virtual void OnTriggerExit(Ref<Collider> other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}

    // Lower runs earlier within a phase; equal orders run in creation order.
    virtual int ExecutionOrder() const { return 0; }

    Ref<SceneObject> gameObject() const { return object_; }
    Ref<Transform> transform() const;
    SceneObject& object() const;  // throws MissingReference when detached
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsMarkedForDestroy() const { return marked_; }

    // Finders forwarded to the object.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const;

    // Timed sequences and delayed calls owned by this component.
    SequenceHandle StartSequence(Sequence sequence);
    void StopSequence(SequenceHandle handle);
    void StopAllSequences();
    void Invoke(std::function<void()> call, float delaySeconds, std::string name = {});
    void InvokeRepeating(std::function<void()> call, float delaySeconds, float repeatSeconds,
                         std::string name = {});
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking(const std::string& name) const;

    std::string TypeName() const;

private:
    friend class SceneObject;
    friend class Engine;
    friend class Scene;

    Ref<SceneObject> object_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;    // on the engine's pending-start list
    bool enabledActive_ = false;  // OnEnable delivered and no OnDisable since
    bool marked_ = false;
    int order_ = 0;
    std::uint64_t sequence_ = 0;  // creation order
};

}  // namespace eng

// Template members of Component are defined after SceneObject.
#include "platform/scene/SceneObject.hpp"
