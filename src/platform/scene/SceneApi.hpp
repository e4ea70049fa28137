#pragma once

// Free functions over the current scene, the way game code reaches the engine.
#include <string>
#include <vector>

#include "platform/loop/Engine.hpp"
#include "platform/scene/Prefab.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/Transform.hpp"

namespace eng {

// Marks now (no more callbacks, skipped by finders); removed at the end of the frame, children
// first. With a delay, marking happens once that much game time has passed.
void Destroy(Ref<SceneObject> object, float delaySeconds = 0.0f);
void Destroy(Ref<Component> component, float delaySeconds = 0.0f);

// Requests a scene load at the end of this frame.
void LoadScene(int index);
int ActiveSceneIndex();

Ref<SceneObject> FindWithTag(const std::string& tag);
std::vector<Ref<SceneObject>> FindObjectsWithTag(const std::string& tag);
Ref<SceneObject> FindObject(const std::string& name);

template <class T>
Ref<T> FindObjectOfType(bool includeInactive = false) {
    return Engine::Current().scene().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false) {
    return Engine::Current().scene().FindObjectsOfType<T>(includeInactive);
}

}  // namespace eng
