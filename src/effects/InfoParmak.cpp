/*
 * Start closes the armour of those gang enemies that have any. Apart from that, an object tagged
 * "Player" entering the trigger starts a timed sequence that shows the finger after one second and
 * removes it three seconds later.
 */
#include "effects/InfoParmak.hpp"

#include "enemies/DusmanCetesi.hpp"
#include "enemies/Zirhlar.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/SceneApi.hpp"
#include "ui/UIKontrol.hpp"

namespace game {

void InfoParmak::Start() {
    eng::Ref<DusmanCetesi> cete = GetComponent<DusmanCetesi>();
    if (!cete) return;
    for (const eng::Ref<eng::SceneObject>& dusman : *cete->dusmanlar) {
        if (eng::SceneObject* d = dusman.get()) {
            if (eng::Ref<Zirhlar> zirhlar = d->GetComponent<Zirhlar>()) zirhlar->ZirhlariKapa();
        }
    }
}

void InfoParmak::OnTriggerEnter(eng::Ref<eng::Collider> other) {
    eng::SceneObject* obje = other ? other->gameObject().get() : nullptr;
    if (obje && obje->CompareTag("Player")) StartSequence(FingerAc());
}

eng::Sequence InfoParmak::FingerAc() {
    co_await eng::WaitSeconds{1.0f};
    UIKontrol* ui = UIKontrol::ui.get();
    if (ui && ui->finger) ui->finger->SetActive(true);
    co_await eng::WaitSeconds{3.0f};
    // The screen is looked up again because it may have changed during the wait. The finger is
    // destroyed, not just hidden, so it is a one-time hint.
    if (ui = UIKontrol::ui.get(); ui && ui->finger) eng::Destroy(ui->finger);
}

}  // namespace game
