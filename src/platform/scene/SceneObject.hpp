/*
 * Holds a scene node's identity, activity and components, and answers typed lookups over them.
 * Lookups match by dynamic_cast, so asking for a base class also finds derived components.
 * Downward searches share one recursive walk that can stop at the first hit, while upward ones
 * follow the parent links kept in the Transform. The templated finders of Component are defined at
 * the end, because they forward to the owning object and need its full definition.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.hpp"
#include "platform/scene/Ref.hpp"

namespace eng {

class Component;
class Transform;

// A named, tagged node of the scene. Owns its components; its Transform is always the first.
class SceneObject : public Object {
public:
    SceneObject(std::string name);
    ~SceneObject() override;

    // Creates an object in the current scene (active), optionally under a parent.
    static Ref<SceneObject> Create(std::string name, Ref<Transform> parent = {});

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }

    // activeSelf is the object's own switch, while activeInHierarchy also depends on the parents,
    // so it can be false when activeSelf is true.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsMarkedForDestroy() const { return marked_; }

    Ref<Transform> transform() const;
    Transform& transformRef() const { return *transform_; }

    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        // Taken before the move, which leaves component null. By the time the Ref is returned,
        // Attach may already have activated the component.
        T* raw = component.get();
        Attach(std::move(component));
        return Ref<T>(raw);
    }

    // Finders skip components marked for destruction.
    template <class T>
    Ref<T> GetComponent() const {
        // Components stay in the order they were added, so the earliest match wins.
        for (const auto& c : components_) {
            if (c->marked_) continue;
            if (T* t = dynamic_cast<T*>(c.get())) return Ref<T>(t);
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> out;
        CollectSelf<T>(out);
        return out;
    }
    // Self first, then children depth first in sibling order.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        // The walk ends at the first object with a match, but every match on that object is
        // collected, so the front one is the answer.
        std::vector<Ref<T>> all;
        CollectChildren<T>(all, includeInactive, true);
        return all.empty() ? Ref<T>() : all.front();
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> all;
        CollectChildren<T>(all, includeInactive, false);
        return all;
    }
    // Self first, then each parent up to the root.
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* o = this; o; o = o->ParentObject()) {
            // This object is searched even when inactive, unlike in GetComponentsInParent. An
            // inactive ancestor is passed over without ending the climb.
            if (!includeInactive && !o->activeInHierarchy_ && o != this) continue;
            if (Ref<T> r = o->GetComponent<T>()) return r;
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<Ref<T>> out;
        for (const SceneObject* o = this; o; o = o->ParentObject()) {
            if (!includeInactive && !o->activeInHierarchy_) continue;
            o->CollectSelf<T>(out);
        }
        return out;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Callbacks (Component::Callback bits) every component here is known to skip, so a
    // delivery can pass the object by; forgotten whenever a component comes or goes.
    bool AllSkip(std::uint16_t callback) const { return (allSkip_ & callback) != 0; }
    // Bits pile up here until Attach resets the mask, since a new component may handle a callback
    // that the others skip.
    void NoteAllSkip(std::uint16_t callback) { allSkip_ |= callback; }

private:
    friend class Transform;
    friend class Scene;
    friend class Engine;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    const SceneObject* ParentObject() const;
    std::vector<SceneObject*> ChildObjects() const;
    void RefreshActiveInHierarchy();

    template <class T>
    void CollectSelf(std::vector<Ref<T>>& out) const {
        for (const auto& c : components_) {
            if (c->marked_) continue;
            if (T* t = dynamic_cast<T*>(c.get())) out.push_back(Ref<T>(t));
        }
    }
    template <class T>
    bool CollectChildren(std::vector<Ref<T>>& out, bool includeInactive, bool firstOnly) const {
        // A marked object hides its whole subtree, even with includeInactive. An inactive one does
        // so only without it.
        if (marked_ || (!includeInactive && !activeInHierarchy_)) return false;
        CollectSelf<T>(out);
        if (firstOnly && !out.empty()) return true;
        for (SceneObject* child : ChildObjects()) {
            // A true result means "stop searching", so it occurs only in firstOnly mode; otherwise
            // the remaining siblings are still visited.
            if (child->CollectChildren<T>(out, includeInactive, firstOnly) && firstOnly)
                return true;
        }
        return firstOnly && !out.empty();
    }

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    // Cached from activeSelf_ and the parent's cached value. Change it through
    // RefreshActiveInHierarchy, so that components and children follow.
    bool activeInHierarchy_ = true;
    bool marked_ = false;
    std::uint16_t allSkip_ = 0;
    Transform* transform_ = nullptr;  // owned by components_[0]
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace eng

namespace eng {

template <class T>
Ref<T> Component::GetComponent() const {
    return object().template GetComponent<T>();
}
template <class T>
std::vector<Ref<T>> Component::GetComponents() const {
    return object().template GetComponents<T>();
}
template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return object().template GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    return object().template GetComponentsInChildren<T>(includeInactive);
}
template <class T>
Ref<T> Component::GetComponentInParent(bool includeInactive) const {
    return object().template GetComponentInParent<T>(includeInactive);
}

}  // namespace eng
