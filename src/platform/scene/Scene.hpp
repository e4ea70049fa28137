#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/SceneObject.hpp"

namespace eng {

// The objects of the loaded scene. Owns every scene object; roots and children alike.
class Scene {
public:
    Scene();
    ~Scene();

    Ref<SceneObject> CreateObject(std::string name, Ref<Transform> parent = {});
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }
    std::vector<Ref<SceneObject>> Roots() const;

    Ref<SceneObject> Find(const std::string& name) const;  // active objects only
    Ref<SceneObject> FindWithTag(const std::string& tag) const;
    std::vector<Ref<SceneObject>> FindObjectsWithTag(const std::string& tag) const;

    template <class T>
    Ref<T> FindObjectOfType(bool includeInactive = false) const {
        for (const auto& o : objects_) {
            if (o->marked_ || (!includeInactive && !o->activeInHierarchy_)) continue;
            if (Ref<T> r = o->GetComponent<T>()) return r;
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<Ref<T>> out;
        for (const auto& o : objects_) {
            if (o->marked_ || (!includeInactive && !o->activeInHierarchy_)) continue;
            o->CollectSelf<T>(out);
        }
        return out;
    }

    // Removes an object (already detached from its parent, children already removed).
    void Remove(SceneObject* object);
    void Clear();  // destroys everything, children first, with OnDisable/OnDestroy

private:
    std::vector<std::unique_ptr<SceneObject>> objects_;
};

}  // namespace eng
