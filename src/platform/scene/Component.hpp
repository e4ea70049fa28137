#pragma once

#include <cstdint>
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

    // Callbacks the engine makes every frame or contact. The base bodies do nothing but note
    // that they ran: the component's type does not override that callback, so the engine skips
    // it from then on. An override must not call these base bodies.
    enum Callback : std::uint16_t {
        kFixedUpdate = 1 << 0,
        kUpdate = 1 << 1,
        kLateUpdate = 1 << 2,
        kTriggerEnter = 1 << 3,
        kTriggerStay = 1 << 4,
        kTriggerExit = 1 << 5,
        kCollisionEnter = 1 << 6,
        kCollisionStay = 1 << 7,
        kCollisionExit = 1 << 8,
    };
    bool Skips(Callback callback) const { return (skipped_ & callback) != 0; }

    // Lifecycle, in the engine's order.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() { skipped_ |= kFixedUpdate; }
    virtual void Update() { skipped_ |= kUpdate; }
    virtual void LateUpdate() { skipped_ |= kLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Physics events reach every component of both objects, enabled or not.
    virtual void OnTriggerEnter(Ref<Collider> other) { skipped_ |= kTriggerEnter; }
    virtual void OnTriggerStay(Ref<Collider> other) { skipped_ |= kTriggerStay; }
    virtual void OnTriggerExit(Ref<Collider> other) { skipped_ |= kTriggerExit; }
    virtual void OnCollisionEnter(const Collision& collision) { skipped_ |= kCollisionEnter; }
    virtual void OnCollisionStay(const Collision& collision) { skipped_ |= kCollisionStay; }
    virtual void OnCollisionExit(const Collision& collision) { skipped_ |= kCollisionExit; }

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
    std::uint16_t skipped_ = 0;  // callbacks whose base body ran
    int order_ = 0;
    std::uint64_t sequence_ = 0;  // creation order
};

}  // namespace eng

// Template members of Component are defined after SceneObject.
#include "platform/scene/SceneObject.hpp"
