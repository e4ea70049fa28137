/*
 * Forwards free-function calls to the current engine and its scene; the Destroy overloads also
 * choose between marking now and scheduling for later.
 */
#include "platform/scene/SceneApi.hpp"

namespace eng {

void Destroy(Ref<SceneObject> object, float delaySeconds) {
    SceneObject* o = object.get();
    // A null or already destroyed target is ignored, so repeated calls do no harm.
    if (!o) return;
    if (delaySeconds > 0.0f) {
        Engine::Current().DestroyLater(object, delaySeconds);
    } else {
        Engine::Current().MarkForDestroy(*o);
    }
}

void Destroy(Ref<Component> component, float delaySeconds) {
    Component* c = component.get();
    if (!c) return;
    if (Ref<Transform> t = component.As<Transform>()) {  // destroying a transform means its object
        // The delay is passed on, so a transform's object is destroyed on the same schedule.
        Destroy(t->gameObject(), delaySeconds);
        return;
    }
    if (delaySeconds > 0.0f) {
        // The weak handle is passed rather than the raw pointer, as the component may die before
        // the delay ends.
        Engine::Current().DestroyLater(component, delaySeconds);
    } else {
        Engine::Current().MarkForDestroy(*c);
    }
}

void LoadScene(int index) {
    Engine::Current().RequestSceneLoad(index);
}
int ActiveSceneIndex() {
    return Engine::Current().activeSceneIndex();
}

Ref<SceneObject> FindWithTag(const std::string& tag) {
    return Engine::Current().scene().FindWithTag(tag);
}
std::vector<Ref<SceneObject>> FindObjectsWithTag(const std::string& tag) {
    return Engine::Current().scene().FindObjectsWithTag(tag);
}
Ref<SceneObject> FindObject(const std::string& name) {
    return Engine::Current().scene().Find(name);
}

}  // namespace eng
