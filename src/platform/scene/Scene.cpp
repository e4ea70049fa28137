/*
 * Owns the scene's objects in one flat list in creation order, while the hierarchy lives in their
 * transforms. Finders scan that list and pass over marked objects. Clear goes through the engine's
 * mark-and-destroy steps so callbacks run, whereas the destructor frees everything directly.
 */
#include "platform/scene/Scene.hpp"

#include <algorithm>

#include "platform/loop/Engine.hpp"
#include "platform/scene/Transform.hpp"

namespace eng {

Scene::Scene() = default;

Scene::~Scene() {
    // Plain teardown without callbacks: the engine is going away.
    for (auto& o : objects_) {
        // Links are cut on every object before any is freed, so no transform still refers to
        // another during the release.
        o->transform_->parent_ = nullptr;
        o->transform_->children_.clear();
    }
    objects_.clear();
}

Ref<SceneObject> Scene::CreateObject(std::string name, Ref<Transform> parent) {
    auto object = std::make_unique<SceneObject>(std::move(name));
    SceneObject* raw = object.get();
    objects_.push_back(std::move(object));
    // The list owns the object before it is parented; without a live parent it stays a root.
    if (parent) raw->transform_->SetParent(parent, false);
    return Ref<SceneObject>(raw);
}

std::vector<Ref<SceneObject>> Scene::Roots() const {
    // The result is a separate list of weak handles, so Clear can mark objects while walking it.
    std::vector<Ref<SceneObject>> out;
    for (const auto& o : objects_) {
        if (!o->transform_->parent_ && !o->marked_) out.emplace_back(o.get());
    }
    return out;
}

Ref<SceneObject> Scene::Find(const std::string& name) const {
    // With duplicate names the oldest active object wins, since erasing keeps the order.
    for (const auto& o : objects_) {
        if (!o->marked_ && o->activeInHierarchy_ && o->name_ == name)
            return Ref<SceneObject>(o.get());
    }
    return {};
}

Ref<SceneObject> Scene::FindWithTag(const std::string& tag) const {
    for (const auto& o : objects_) {
        if (!o->marked_ && o->activeInHierarchy_ && o->tag_ == tag)
            return Ref<SceneObject>(o.get());
    }
    return {};
}

std::vector<Ref<SceneObject>> Scene::FindObjectsWithTag(const std::string& tag) const {
    std::vector<Ref<SceneObject>> out;
    for (const auto& o : objects_) {
        if (!o->marked_ && o->activeInHierarchy_ && o->tag_ == tag) out.emplace_back(o.get());
    }
    return out;
}

void Scene::Remove(SceneObject* object) {
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [&](const auto& p) { return p.get() == object; });
    if (it == objects_.end()) return;
    // Ownership moves out first, so the destructor runs at the end of this function, when the list
    // no longer holds the entry.
    std::unique_ptr<SceneObject> doomed = std::move(*it);
    objects_.erase(it);
}

void Scene::Clear() {
    Engine& engine = Engine::Current();
    for (const Ref<SceneObject>& root : Roots())
        engine.MarkForDestroy(*root);
    engine.DestroyMarkedNow();
    // Objects made by OnDestroy callbacks during the teardown die too.
    while (!objects_.empty()) {
        for (const Ref<SceneObject>& root : Roots())
            engine.MarkForDestroy(*root);
        engine.DestroyMarkedNow();
    }
}

}  // namespace eng
