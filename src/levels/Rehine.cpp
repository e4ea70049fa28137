#include "levels/Rehine.hpp"

#include "platform/anim/Animator.hpp"

namespace game {

void Rehine::Kazandi() {
    if (eng::Animator* a = anim.get()) a->SetBool("Win", true);
    if (eng::SceneObject* c = canvas.get()) c->SetActive(false);
}

}  // namespace game
