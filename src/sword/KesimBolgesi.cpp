/*
 * Looks up the main camera once, at start, and never turns the object if there was none then.
 */
#include "sword/KesimBolgesi.hpp"

#include "platform/render/Camera.hpp"
#include "platform/scene/Transform.hpp"

namespace game {

void KesimBolgesi::Start() {
    if (eng::Ref<eng::Camera> ana = eng::Camera::main()) kamera = ana->gameObject();
}

void KesimBolgesi::Update() {
    if (eng::SceneObject* k = kamera.get()) transform()->LookAt(*k->transform());
}

}  // namespace game
