/*
 * Builds a prefab's hierarchy under a new root while creation callbacks are held back, then
 * releases them. Both overloads follow the same order: begin deferral, create the root, run the
 * builder, end deferral.
 */
#include "platform/scene/Prefab.hpp"

#include "platform/loop/Engine.hpp"
#include "platform/scene/Transform.hpp"

namespace eng {

Ref<SceneObject> Instantiate(const Prefab& prefab, Ref<Transform> parent) {
    Engine& engine = Engine::Current();
    engine.BeginDeferredCreation();
    Ref<SceneObject> root = engine.scene().CreateObject(prefab.name(), parent);
    try {
        // A prefab without a builder still yields a bare named root.
        if (prefab.valid()) prefab.Build(root);
    } catch (...) {
        engine.EndDeferredCreation();
        throw;
    }
    engine.EndDeferredCreation();
    return root;
}

Ref<SceneObject> Instantiate(const Prefab& prefab, Vec3 position, Quat rotation,
                             Ref<Transform> parent) {
    Engine& engine = Engine::Current();
    engine.BeginDeferredCreation();
    Ref<SceneObject> root = engine.scene().CreateObject(prefab.name(), parent);
    try {
        if (prefab.valid()) prefab.Build(root);
        // Placing the root after Build overrides a pose set by the builder, and doing it before
        // deferral ends lets Awake see the final one.
        root->transform()->SetPositionAndRotation(position, rotation);
    } catch (...) {
        engine.EndDeferredCreation();
        throw;
    }
    engine.EndDeferredCreation();
    return root;
}

}  // namespace eng
